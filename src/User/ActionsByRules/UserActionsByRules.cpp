/*
 * Applies server updates to the player's sets by id: a value creates or refreshes a set, a null
 * one removes it, and ids not mentioned stay as they are. Dispose, which the destructor also
 * calls, completes them all by force so that none reruns.
 */
#include "User/ActionsByRules/UserActionsByRules.h"

#include "Game.h"
#include "User/ActionsByRules/IRuleOffers.h"
#include "User/ActionsByRules/UserActionByRules.h"

UserActionsByRules::UserActionsByRules() : Windows(&Game::Windows) {}

UserActionsByRules::~UserActionsByRules() { Dispose(); }

void UserActionsByRules::Update(const Section* actionsRules)
{
    if (actionsRules == nullptr) {
        return;
    }
    for (const auto& [id, value] : *actionsRules) {
        if (value) {
            GetAction(id)->Update(*value);
            continue;
        }
        if (auto found = _actionByRules.find(id); found != _actionByRules.end()) {
            // Forgotten for good: a set with reruns left would otherwise go on acting unseen.
            auto removed = found->second;
            // The copied pointer keeps the set alive past the erase, so it can still be ended.
            _actionByRules.erase(id);
            removed->SetComplete(true);
        }
    }
}

std::shared_ptr<UserActionByRules> UserActionsByRules::GetAction(int id)
{
    // An unknown id gets a null entry here, filled just below.
    auto& action = _actionByRules[id];
    if (action == nullptr) {
        action = std::make_shared<UserActionByRules>(*this, id);
    }
    return action;
}

void UserActionsByRules::Dispose()
{
    // Emptied before the sets are ended, so a second call finds nothing to do.
    auto actions = std::move(_actionByRules);
    _actionByRules.clear();
    for (const auto& [id, action] : actions) {
        action->SetComplete(true);
    }
}
