/*
 * Listens to the operations added to the query manager and resolves its promise on the first one
 * whose name and fields match. The record supplies both on update, and they are compared when an
 * operation arrives. End drops the listener and rejects a promise still pending, so that nothing
 * is left waiting on it.
 */
#include "User/ActionsByRules/Rules/UserABRRequestRule.h"

#include "Game.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Utils/Utils.h"

void UserABRRequestRule::UpdateCurrent(const ServerABRRule& data)
{
    _request = data.Request;
    _post = data.Post;
}

engine::Promise<void> UserABRRequestRule::Execute()
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return Failed("No request manager");
    }
    engine::Promise<void> added;
    _addRequestPromise = added;
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    _operationListener = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [self, added](const std::shared_ptr<IOperation>& operation) {
            // The listener holds the rule weakly, so the subscription does not keep it alive; the
            // lock then holds it for the rest of the callback.
            auto rule = std::static_pointer_cast<UserABRRequestRule>(self.lock());
            const auto* request = operation != nullptr ? dynamic_cast<const BaseApiRequest*>(operation->RequestObject())
                                                       : nullptr;
            if (rule == nullptr || request == nullptr || !added.IsPending() || !rule->Matches(*request)) {
                return;
            }
            // Dropped before resolving, so that whatever the promise sets off cannot come back
            // through this listener.
            rule->_operationListener.Dispose();
            Utils::ResolveOnce(added);
        });
    return added;
}

void UserABRRequestRule::End()
{
    _operationListener.Dispose();
    RejectPending(_addRequestPromise);
    UserABRRuleAbstract::End();
}

bool UserABRRequestRule::IsPartOf(const engine::json::Value& part, const engine::json::Value& whole)
{
    if (!part.is_object() || !whole.is_object()) {
        return false;
    }
    // Values are compared whole, with no descent into nested objects: {"a":1} is part of
    // {"a":1,"b":2}, but {"a":{"x":1}} is not part of {"a":{"x":1,"y":2}}. An empty object is part
    // of any object.
    for (const auto& [key, value] : part.items()) {
        auto found = whole.find(key);
        if (found == whole.end() || *found != value) {
            return false;
        }
    }
    return true;
}

bool UserABRRequestRule::Matches(const BaseApiRequest& request) const
{
    // The name is tested first, so a request is written out as JSON only when the name matches and
    // there are fields to compare.
    return request.Action == _request && CheckPost(request);
}

bool UserABRRequestRule::CheckPost(const BaseApiRequest& request) const
{
    return _post.is_null() || IsPartOf(_post, request.Write());
}
