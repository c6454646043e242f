/*
 * Reuses the name stored by the base action and differs in the controller call; without a
 * controller it passes with nothing queued.
 */
#include "User/ActionsByRules/Actions/UserABRWinPauseOpenAction.h"

#include "Game.h"
#include "UI/ServerWindowsController.h"

engine::Promise<void> UserABRWinPauseOpenAction::Execute()
{
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->UpdateOnIdle({ServerWindow()});
    }
    return Passed();
}
