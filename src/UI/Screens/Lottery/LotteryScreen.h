#pragma once
// The lottery window of the player's lottery. For now it only opens from its
// template with the lottery it shows; the draw itself is not played here yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class UserLottery;

class LotteryScreen : public AbstractWindow {
public:
    // Null when the window is refused or its template is missing.
    static LotteryScreen* Of(UserLottery& lottery);

    UserLottery* Lottery() const { return _lottery; }

private:
    UserLottery* _lottery = nullptr;
};
