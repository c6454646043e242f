#include "UI/Screens/Party/PartyPremiumPassWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyPremiumPassWindow* PartyPremiumPassWindow::Of(bool scrollToNear)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyPremiumPassWindow>(
        false, [scrollToNear](PartyPremiumPassWindow& window) { window.ScrollToNear = scrollToNear; });
}
