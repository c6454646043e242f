/*
 * Opens the paged help through the window controller, runs Init on the window made and lets
 * Closing turn the window, or null, into a promise.
 */
#include "UI/Screens/Party/Guests/PartyGuestHelpWindow.h"

#include "Game.h"
#include "Utils/Gestures/GestureController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> PartyGuestHelpWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return Closing(windows == nullptr ? nullptr
                                      : windows->ScreenChange<PartyGuestHelpWindow>(
                                            false, [](PartyGuestHelpWindow& made) { made.Init(); }, false));
}
