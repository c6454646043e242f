#include "UI/Screens/Party/PartyKitchenWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyKitchenWindow* PartyKitchenWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyKitchenWindow>(
        false, [item](PartyKitchenWindow& window) { window.PreselectedItem = item; });
}
