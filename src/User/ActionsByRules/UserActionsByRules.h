#pragma once
// The current player's actions by rules, by action id: chains of conditions the
// client checks by itself and the action that runs once they all pass.

#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"

#include "engine/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>

class IRuleOffers;
class UserActionByRules;
class WindowsController;

class UserActionsByRules {
public:
    // A null set forgets the action of that id.
    using Section = engine::json::OrderedMap<int, std::optional<ServerActionByRules>>;

    UserActionsByRules();
    ~UserActionsByRules();
    UserActionsByRules(const UserActionsByRules&) = delete;
    UserActionsByRules& operator=(const UserActionsByRules&) = delete;

    // Loads and starts each set of the section in order; none changes nothing.
    void Update(const Section* actionsRules);
    // The set of that id, made empty (no rules, never runs) when there is none.
    std::shared_ptr<UserActionByRules> GetAction(int id);
    // Ends every set for good.
    void Dispose();

    // Where the window rules watch windows open and close; the main scene's by default.
    std::function<WindowsController*()> Windows;
    // The player's offers the status actions show; none makes them fail.
    std::shared_ptr<IRuleOffers> Offers;

private:
    engine::json::OrderedMap<int, std::shared_ptr<UserActionByRules>> _actionByRules;
};
