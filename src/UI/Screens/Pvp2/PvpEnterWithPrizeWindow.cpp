/*
 * Opens the entry window for a running contest and resolves its promise from OnEntered, after the
 * base window's enter request has succeeded.
 */
#include "UI/Screens/Pvp2/PvpEnterWithPrizeWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> PvpEnterWithPrizeWindow::Of(std::shared_ptr<UserPVPTime> schedule)
{
    WindowsController* windows = Game::Windows();
    // A default promise is returned here, not a resolved one, so a caller does not continue as if
    // the player had entered.
    return windows != nullptr ? Of(*windows, std::move(schedule)) : engine::Promise<void>();
}

engine::Promise<void> PvpEnterWithPrizeWindow::Of(WindowsController& windows, std::shared_ptr<UserPVPTime> schedule)
{
    PvpEnterWithPrizeWindow* window = windows.ScreenChange<PvpEnterWithPrizeWindow>(
        false, [schedule](PvpEnterWithPrizeWindow& made) { made.Init(schedule); });
    return window != nullptr ? window->closePromise : engine::Promise<void>();
}

void PvpEnterWithPrizeWindow::OnEntered()
{
    if (closePromise.IsPending()) {
        closePromise.Resolve();
    }
}
