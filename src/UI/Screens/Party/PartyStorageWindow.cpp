#include "UI/Screens/Party/PartyStorageWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

PartyStorageWindow* PartyStorageWindow::Of(std::function<void()> onUpgrade)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyStorageWindow>(
        false, [&onUpgrade](PartyStorageWindow& window) { window.OnUpgrade = std::move(onUpgrade); }, true);
}
