/*
 * Turns the stored seconds into a timed promise; zero or a negative value passes without any wait.
 */
#include "User/ActionsByRules/Rules/UserABRWaitRule.h"

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Utils/Utils.h"

void UserABRWaitRule::UpdateCurrent(const ServerABRRule& data) { _timestamp = data.Time; }

engine::Promise<void> UserABRWaitRule::Execute()
{
    return _timestamp > 0 ? Utils::Wait(static_cast<float>(_timestamp)) : Passed();
}
