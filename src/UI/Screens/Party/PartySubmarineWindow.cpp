#include "UI/Screens/Party/PartySubmarineWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartySubmarineWindow* PartySubmarineWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PartySubmarineWindow>();
}
