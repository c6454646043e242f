#include "UI/Screens/Estate/EstateTreasuryWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

EstateTreasuryWindow* EstateTreasuryWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<EstateTreasuryWindow>();
}
