#include "UI/Screens/Party/PartySPAWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartySPAWindow* PartySPAWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartySPAWindow>(
        false, [item](PartySPAWindow& window) { window.PreselectedItem = item; });
}
