/*
 * Shows the sign-up window and reports the result as a promise of true or false. The base window
 * handles the button and the countdown; this class settles the promise, with true from OnEntered
 * or false on closing.
 */
#include "UI/Screens/Pvp2/PvpEnterInfoWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<bool> PvpEnterInfoWindow::Of(std::shared_ptr<UserPVPTime> schedule)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(schedule)) : engine::Promise<bool>::Resolved(false);
}

engine::Promise<bool> PvpEnterInfoWindow::Of(WindowsController& windows, std::shared_ptr<UserPVPTime> schedule)
{
    PvpEnterInfoWindow* window = windows.ScreenChange<PvpEnterInfoWindow>(
        false, [schedule](PvpEnterInfoWindow& made) { made.Init(schedule); });
    return window != nullptr ? window->closePromise : engine::Promise<bool>::Resolved(false);
}

void PvpEnterInfoWindow::OnAwake()
{
    PvpEnterWindowBase::OnAwake();
    // The handler keeps a copy of the promise and not the window, so it can still answer while the
    // window is being closed. After a sign-up the promise is already settled and the pending test
    // leaves true in place.
    engine::Promise<bool> signedUp = closePromise;
    // Any other way of closing says the player did not sign up.
    ClosePromise().Done([signedUp]() mutable {
        if (signedUp.IsPending()) {
            signedUp.Resolve(false);
        }
    });
}

void PvpEnterInfoWindow::OnEntered()
{
    if (closePromise.IsPending()) {
        closePromise.Resolve(true);
    }
}
