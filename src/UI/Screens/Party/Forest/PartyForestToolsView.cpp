/*
 * Makes one item for each pack the forest has, in the order free, shop, real, and passes the
 * window's timer on to them.
 */
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"

#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/Offers/Party/UserPartyForest.h"

#include "engine/scene/GameObject.h"

void PartyForestToolsView::Init(PartyForestWindow* window)
{
    _window = window;
    _forest = window != nullptr ? window->Forest() : nullptr;
    if (_forest == nullptr || itemsContainer == nullptr) {
        return;
    }
    const auto make = [this](const std::optional<engine::Template>& from, std::shared_ptr<PartyForestPack> pack) {
        // A missing template or pack just leaves its item out; the others are still made.
        if (!from || pack == nullptr) {
            return;
        }
        // Looked up by the base type, so one lambda serves all three templates whatever kind of
        // item they carry.
        auto* item = from->Instantiate(itemsContainer).GetComponent<PartyForestToolsItem>();
        if (item != nullptr) {
            item->Init(_window, std::move(pack));
            _allItems.push_back(item);
        }
    };
    make(freeItem, _forest->FreePack());
    for (const auto& pack : _forest->ShopPacks()) {
        make(buyItem, pack);
    }
    make(realItem, _forest->RealPack());
    // With the templates dropped, a second Init would add no further items.
    freeItem.reset();
    buyItem.reset();
    realItem.reset();
}

void PartyForestToolsView::OnTimer()
{
    for (PartyForestToolsItem* item : _allItems) {
        item->OnTimer();
    }
}
