#include "UI/Screens/UpdateAvailableWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

std::shared_ptr<UpdateAvailableWindow> UpdateAvailableWindow::Of(bool needCloseBtn)
{
    auto window = std::make_shared<UpdateAvailableWindow>();
    window->NeedCloseBtn = needCloseBtn;
    if (WindowsController* windows = Game::Windows()) {
        windows->Open(window);
    }
    return window;
}
