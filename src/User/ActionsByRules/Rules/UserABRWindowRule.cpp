/*
 * Turns window events into a promise for the rules built on it. WaitForWindow subscribes a handler
 * that puts each event to the caller's test and resolves on the first match. End drops that
 * subscription and rejects a wait still pending, then lets the base reject the run itself.
 */
#include "User/ActionsByRules/Rules/UserABRWindowRule.h"

#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/ActionsByRules/UserActionByRules.h"
#include "User/ActionsByRules/UserActionsByRules.h"
#include "Utils/Utils.h"

void UserABRWindowRule::End()
{
    _windowListener.Dispose();
    RejectPending(_waitCloseWindowPromise);
    UserABRRuleAbstract::End();
}

WindowsController* UserABRWindowRule::Windows() const
{
    // The source is asked on each call, so no controller is remembered here; an empty function
    // gives null.
    const auto& source = Parent().Parent().Windows;
    return source ? source() : nullptr;
}

engine::Promise<void> UserABRWindowRule::WaitForWindow(bool opened, Accept accept)
{
    WindowsController* windows = Windows();
    if (windows == nullptr) {
        return Failed("No windows");
    }
    engine::Promise<void> waiting;
    _waitCloseWindowPromise = waiting;
    // Held weakly, so the subscription does not keep the rule alive.
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    auto handler = [self, waiting, accept = std::move(accept)](const IServerLogsClip* clip) {
        auto rule = std::static_pointer_cast<UserABRWindowRule>(self.lock());
        if (rule == nullptr || clip == nullptr || !waiting.IsPending() || !accept(*clip)) {
            return;
        }
        // Dropped before resolving: what resolving starts may subscribe anew.
        rule->_windowListener.Dispose();
        Utils::ResolveOnce(waiting);
    };
    _windowListener = opened ? windows->SubscribeOpened(std::move(handler)) : windows->SubscribeClosed(std::move(handler));
    return waiting;
}
