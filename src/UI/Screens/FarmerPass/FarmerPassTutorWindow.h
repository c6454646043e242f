#pragma once
// The help of the farmer pass track: the same book of pages beside the
// animated helper as the order board's help, over the track, which stays in
// sight behind it. Each page is a text of its own.

#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <string>

class FarmerPassTutorWindow : public OrderBoardInfoScreen {
public:
    static constexpr int PAGE_COUNT = 3;

    // Resolved when the window closes, or at once when it does not open.
    static engine::Promise<void> Of();

    // The localisation key of a page's text, from 0.
    static std::string PageKey(int page);

protected:
    void OnHidePlaySound() override;
    void OnDestroy() override;

private:
    void ShowPages();

    engine::Disposable _pageChanges;
};
