#include "UI/Screens/FarmEditor/MainMenuWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

MainMenuWindow* MainMenuWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<MainMenuWindow>(true);
}
