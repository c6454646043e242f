#include "UI/Screens/Party/PartyDressWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyDressWindow* PartyDressWindow::Of(const GuestTask* task)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyDressWindow>(
        false, [task](PartyDressWindow& window) { window.PreselectedTask = task; });
}
