#include "UI/Screens/Party/BeautySalonWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

BeautySalonWindow* BeautySalonWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<BeautySalonWindow>();
}
