#include "UI/Screens/Party/BeautySaloonPlayWindow.h"

#include "Game.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

BeautySaloonPlayWindow* BeautySaloonPlayWindow::Of(PartyDressWindow* dressWindow, const ItemCount& need)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<BeautySaloonPlayWindow>(false,
                                  [dressWindow, need](BeautySaloonPlayWindow& window) {
                                      window.DressWindow = dressWindow;
                                      window.Need = need;
                                  });
}
