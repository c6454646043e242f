/*
 * Opens the party tutorial through the game's window controller, running Init on the new window,
 * and returns null when there is no controller to open it.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineGameAnimTutorWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartySubmarineGameAnimTutorWindow* PartySubmarineGameAnimTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<PartySubmarineGameAnimTutorWindow>(
                                    false, [](PartySubmarineGameAnimTutorWindow& opened) { opened.Init(); }, false);
}
