/*
 * Copies the window name from the record on update and hands it to the windows controller on each
 * run; without a controller the window is skipped and the action still passes.
 */
#include "User/ActionsByRules/Actions/UserABRWinOpenAction.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "UI/ServerWindowsController.h"

void UserABRWinOpenAction::UpdateCurrent(const ServerABRRule& data) { _serverWindow = data.WindowName; }

engine::Promise<void> UserABRWinOpenAction::Execute()
{
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->Update({_serverWindow});
    }
    return Passed();
}
