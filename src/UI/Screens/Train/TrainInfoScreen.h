#pragma once
// The railway station's help: the board's help layout of a page carousel
// beside the animated helper, with the station's own pages.

#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"

#include "engine/core/Disposable.h"

class WindowsController;

class TrainInfoScreen : public OrderBoardInfoScreen {
public:
    // Over the open windows, which stay as they are; null when refused.
    static TrainInfoScreen* Of();
    static TrainInfoScreen* Of(WindowsController& windows);

protected:
    void OnAwake() override;
    std::string InfoKey() const override { return "train_info"; }

private:
    engine::CompositeDisposable _closeClick;
};
