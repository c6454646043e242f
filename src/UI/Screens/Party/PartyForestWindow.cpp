#include "UI/Screens/Party/PartyForestWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyForestWindow* PartyForestWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PartyForestWindow>();
}
