#include "UI/Screens/SawMill/SawMillWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

SawMillWindow* SawMillWindow::Of(std::vector<ItemCount> items)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<SawMillWindow>(
        false, [&items](SawMillWindow& window) { window._items = std::move(items); });
}
