#include "UI/Screens/FarmEditor/MainMenuWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

std::shared_ptr<MainMenuWindow> MainMenuWindow::Of()
{
    auto window = std::make_shared<MainMenuWindow>();
    if (WindowsController* windows = Game::Windows()) {
        windows->Open(window, true);
    }
    return window;
}
