#include "User/ActionsByRules/Actions/UserABRKillOtherAction.h"

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/ActionsByRules/UserActionByRules.h"
#include "User/ActionsByRules/UserActionsByRules.h"

void UserABRKillOtherAction::UpdateCurrent(const ServerABRRule& data) { _actionId = data.Action; }

engine::Promise<void> UserABRKillOtherAction::Execute()
{
    // With force: a killed set with a rerun time would otherwise simply run again later.
    Parent().Parent().GetAction(_actionId)->SetComplete(true);
    return Passed();
}
