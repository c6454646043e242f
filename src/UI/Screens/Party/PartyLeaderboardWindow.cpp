#include "UI/Screens/Party/PartyLeaderboardWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyLeaderboardWindow* PartyLeaderboardWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PartyLeaderboardWindow>();
}
