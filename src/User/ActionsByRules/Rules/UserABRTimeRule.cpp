/*
 * Samples the game time before the wait, so a timestamp reached during the delay still fails this
 * run and passes only on a later one.
 */
#include "User/ActionsByRules/Rules/UserABRTimeRule.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Utils/Utils.h"

void UserABRTimeRule::UpdateCurrent(const ServerABRRule& data) { _timestamp = data.Time; }

engine::Promise<void> UserABRTimeRule::Execute()
{
    const bool reached = GameTime::Now() >= _timestamp;
    return Utils::Wait(CHECK_DELAY).Then([reached] { return PassedWhen(reached, "Time not reached"); });
}
