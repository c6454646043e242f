#pragma once
// One page of the market screen: a fixed row of slot views ("slots" children)
// and, on the own market, the add-slot cell once the page's last view is free.

#include "UI/Screens/Market/MarketSlotView.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class MarketAddSlotView;
class MarketScreen;
class UserMarketSlot;

class MarketScreenPage : public engine::Component {
public:
    static constexpr const char* PATH = "Windows/MarketScreenPage";

    std::vector<engine::Handle<MarketSlotView>> Views;
    engine::Handle<MarketAddSlotView> AddSlotView;

    int PageSize() const { return static_cast<int>(Views.size()); }
    void Init(MarketScreen& screen, const std::vector<std::shared_ptr<UserMarketSlot>>& slots, int start,
        const MarketSlotView::ClickAction& onClick);

protected:
    void Awake() override;
};
