#include "UI/Screens/Party/BeautySaloonPlayWindow.h"

#include "Game.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

BeautySaloonPlayWindow* BeautySaloonPlayWindow::Of(PartyDressWindow* dressWindow, const ItemCount& need)
{
    // Above the dressing room, through the controller that opened it.
    WindowsController* windows = dressWindow != nullptr && dressWindow->Controller ? dressWindow->Controller.Get() : Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<BeautySaloonPlayWindow>(false,
                                  [dressWindow, need](BeautySaloonPlayWindow& window) {
                                      window.DressWindow = dressWindow;
                                      window.Need = need;
                                  });
}
