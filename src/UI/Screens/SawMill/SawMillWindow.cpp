#include "UI/Screens/SawMill/SawMillWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

std::shared_ptr<SawMillWindow> SawMillWindow::Of(std::vector<ItemCount> items)
{
    auto window = std::make_shared<SawMillWindow>();
    window->_items = std::move(items);
    if (WindowsController* windows = Game::Windows()) {
        windows->Open(window);
    }
    return window;
}
