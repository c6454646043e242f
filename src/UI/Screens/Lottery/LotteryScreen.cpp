#include "UI/Screens/Lottery/LotteryScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

LotteryScreen* LotteryScreen::Of(UserLottery& lottery)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<LotteryScreen>(false, [&lottery](LotteryScreen& window) { window._lottery = &lottery; })
        : nullptr;
}
