/*
 * Compares the id of the current level with the bounds; a missing user or level fails without a
 * wait.
 */
#include "User/ActionsByRules/Rules/UserABRLevelRule.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"

engine::Promise<void> UserABRLevelRule::Execute()
{
    if (Game::User == nullptr || Game::User->Level == nullptr) {
        return Failed("No level");
    }
    return PassedWhen(InRange(Game::User->Level->Id), "Level out of range");
}
