#pragma once
// The help of the farmer pass track: the same book of pages beside the
// animated helper as the order board's help, over the track, which stays in
// sight behind it.

#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"

#include "engine/core/Promise.h"

class FarmerPassTutorWindow : public OrderBoardInfoScreen {
public:
    // Resolved when the window closes, or at once when it does not open.
    static engine::Promise<void> Of();

protected:
    void OnHidePlaySound() override;
};
