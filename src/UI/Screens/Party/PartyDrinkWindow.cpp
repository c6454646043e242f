#include "UI/Screens/Party/PartyDrinkWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyDrinkWindow* PartyDrinkWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyDrinkWindow>(
        false, [item](PartyDrinkWindow& window) { window.PreselectedItem = item; });
}
