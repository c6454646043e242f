#include "UI/Screens/GDPRWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <memory>

engine::Promise<void> GDPRWindow::Of()
{
    auto window = std::make_shared<GDPRWindow>();
    if (WindowsController* windows = Game::Windows()) {
        windows->Open(window);
    }
    return window->ClosePromise();
}
