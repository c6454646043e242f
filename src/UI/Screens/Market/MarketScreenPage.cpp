/*
 * Shows one page's share of the market's slot list. Awake gathers the slot views and the add-slot
 * cell from the layout, and Init then hands each view its slot by position. The add-slot cell is
 * decided last, from what the final view received.
 */
#include "UI/Screens/Market/MarketScreenPage.h"

#include "UI/Screens/Market/MarketAddSlotView.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"

void MarketScreenPage::Awake()
{
    for (engine::GameObject* slot : TrainLayout::Children(GetGameObject(), "slots")) {
        auto* view = slot->GetComponent<MarketSlotView>();
        Views.emplace_back(view != nullptr ? view : &slot->AddComponent<MarketSlotView>());
    }
    if (engine::GameObject* add = TrainLayout::Node(GetGameObject(), "addSlot")) {
        auto* view = add->GetComponent<MarketAddSlotView>();
        AddSlotView = view != nullptr ? view : &add->AddComponent<MarketAddSlotView>();
    }
}

void MarketScreenPage::Init(MarketScreen& screen, const std::vector<std::shared_ptr<UserMarketSlot>>& slots, int start,
    const MarketSlotView::ClickAction& onClick)
{
    for (int i = 0; i < PageSize(); ++i) {
        // With four views and start 4, a list of six slots gives the first two views slots 4 and
        // 5; the other two get null, which hides them.
        const int index = start + i;
        std::shared_ptr<UserMarketSlot> slot
            = index < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(index)] : nullptr;
        if (MarketSlotView* view = Views[static_cast<std::size_t>(i)].Get()) {
            view->Init(std::move(slot), onClick);
        }
    }
    MarketAddSlotView* add = AddSlotView.Get();
    if (add == nullptr) {
        return;
    }
    const MarketSlotView* last = Views.empty() ? nullptr : Views.back().Get();
    const bool show = screen.ActiveUsersMarket() && last != nullptr && last->Slot() == nullptr;
    add->GetGameObject().SetActive(show);
    if (show) {
        add->Init(screen);
    }
}
