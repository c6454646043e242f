#include "UI/Screens/Estate/EstateRestorerWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

EstateRestorerWindow* EstateRestorerWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<EstateRestorerWindow>();
}
