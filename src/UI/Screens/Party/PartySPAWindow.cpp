/*
 * Opens the party spa through the windows controller, with a callback that hands the chosen item
 * to Init, and supplies the text for what can't be cooked.
 */
#include "UI/Screens/Party/PartySPAWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

PartySPAWindow* PartySPAWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<PartySPAWindow>(false, [item](PartySPAWindow& window) { window.Init(item); }, true);
}

std::string PartySPAWindow::BubbleTextCanNotCook() const { return Utils::Localize("party_kitchen_window_can_not_cook"); }
