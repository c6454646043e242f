#include "UI/Screens/UpdateAvailableWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

UpdateAvailableWindow* UpdateAvailableWindow::Of(bool needCloseBtn)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<UpdateAvailableWindow>(
        false, [needCloseBtn](UpdateAvailableWindow& window) { window.NeedCloseBtn = needCloseBtn; });
}
