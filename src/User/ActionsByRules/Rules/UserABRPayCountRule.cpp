/*
 * Reads the payment count from the player's stats on each run, so a rerun sees a count that has
 * changed since.
 */
#include "User/ActionsByRules/Rules/UserABRPayCountRule.h"

#include "Game.h"
#include "User/Stats/UserStats.h"
#include "User/UserData.h"

engine::Promise<void> UserABRPayCountRule::Execute()
{
    if (Game::User == nullptr || Game::User->Stats == nullptr) {
        return FailAfter(WAIT_TIME, "No stats");
    }
    return PassedWhen(InRange(Game::User->Stats->PayCount), "Pay count out of range");
}
