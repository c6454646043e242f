/*
 * Shows the catch held in the submarine's store and lets the player sell it all or take it all.
 * Selling first goes through the confirmation window, while taking first checks the room in the
 * party storage. Both then follow the same order: add the items to the user, clear the local
 * store, queue the matching server operation, redraw and return to the main view. The amounts must
 * be read before the store is cleared, since nothing else here keeps them.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineStoreView.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartySubmarineStoreClearOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStorageRemoveWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Screen.h"
#include "engine/core/Unit.h"
#include "engine/scene/Camera.h"

#include <memory>

namespace {

// Tells the server how the store was emptied. Callers change the local items and store themselves
// and don't wait for the answer; without a network or a party nothing is queued.
void QueueStoreClear(const PartySubmarineWindow& win, PartySubmarineStoreClearOperation::ClearType type)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries != nullptr && win.Party != nullptr) {
        queries->MultiRequest(std::make_shared<PartySubmarineStoreClearOperation>(win.Party->Id, type))
            .Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

// Multiplies each entry's clear price by its count, then sums the parts. Three of an item priced
// 10 coins and two of one priced 5 coins give 30 and 10, so 40 coins. Entries with no known item
// or no clear price add nothing.
std::vector<ItemCount> PartySubmarineStoreView::SellPrice(const std::vector<ItemCount>& stored)
{
    std::vector<ItemCount> price;
    for (const ItemCount& entry : stored) {
        const auto item = entry.GetItem();
        if (item == nullptr || !item->StoreClearPrice) {
            continue;
        }
        for (const ItemCount& part : *item->StoreClearPrice) {
            price.emplace_back(part.ItemId, part.Count * entry.Count);
        }
    }
    return ItemCountExtension::SumItemCounts(price);
}

// The submarine is taken from the window once and kept, so the methods below check it for null
// rather than asking again.
void PartySubmarineStoreView::Init(PartySubmarineWindow& win)
{
    _win = &win;
    _submarine = win.Submarine();
    if (buttonSold != nullptr) {
        _clicks.Add(buttonSold->onClick().Subscribe([this](const engine::Unit&) { OnSoldClick(); }));
    }
    if (buttonGet != nullptr) {
        _clicks.Add(buttonGet->onClick().Subscribe([this](const engine::Unit&) { OnGetClick(); }));
    }
    Refresh();
}

void PartySubmarineStoreView::Refresh()
{
    if (buttonSold != nullptr) {
        buttonSold->SetText(Game::Localize("sell_all"));
    }
    if (buttonGet != nullptr) {
        buttonGet->SetText(Game::Localize("take_all"));
    }
    std::vector<std::shared_ptr<void>> cells;
    if (_submarine != nullptr) {
        for (const ItemCount& entry : _submarine->Store.Items()) {
            // Each cell gets its own copy of the entry, so clearing the store later doesn't touch
            // what the cells hold.
            cells.push_back(std::make_shared<ItemCount>(entry));
        }
    }
    // Null entries fill the list up to MIN_CELLS_COUNT, so an empty store still shows that many
    // cells. A store with more entries than that gets no padding.
    while (cells.size() < static_cast<std::size_t>(MIN_CELLS_COUNT)) {
        cells.push_back(nullptr);
    }
    _cellsCount = static_cast<int>(cells.size());
    if (scrollViewAdvanced != nullptr) {
        scrollViewAdvanced->Init(&cells);
    }
}

void PartySubmarineStoreView::OnSoldClick()
{
    if (_submarine == nullptr) {
        return;
    }
    const std::vector<ItemCount> price = SellPrice(_submarine->Store.Items());
    const engine::Handle<PartySubmarineStoreView> self(this);
    // The window's own controller is preferred, with the game's as fallback.
    WindowsController* windows = _win != nullptr && _win->Controller ? _win->Controller.Get() : Game::Windows();
    // The price is worked out once and captured, so the player is paid exactly what the
    // confirmation showed. The handle makes a late confirmation do nothing if this view is gone.
    PartySubmarineStorageRemoveWindow::Of(windows, price, [self, price] {
        if (PartySubmarineStoreView* view = self.Get()) {
            view->Sell(price);
        }
    });
}

void PartySubmarineStoreView::Sell(const std::vector<ItemCount>& price)
{
    if (_submarine == nullptr || _win == nullptr) {
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(price, Areas::FARM);
    }
    // The drop starts from the middle of the screen: on a 1080 by 1920 screen the point is (540,
    // 960, 0), turned into world space when there is a main camera. An empty price drops nothing.
    if (Game::HUD && !price.empty()) {
        const engine::Vector3 centre{
            static_cast<float>(engine::Screen::Width()) / 2.0f, static_cast<float>(engine::Screen::Height()) / 2.0f, 0};
        const engine::Camera* camera = engine::Camera::Main();
        Game::HUD->DropController().DropItems(price, camera != nullptr ? camera->ScreenToWorldPoint(centre) : centre);
    }
    _submarine->Store.Clear();
    QueueStoreClear(*_win, PartySubmarineStoreClearOperation::ClearType::Sell);
    // Must follow the clearing, as the cells are rebuilt from the store.
    Refresh();
    _win->ChangeView(PartySubmarineWindow::MAIN_VIEW);
}

void PartySubmarineStoreView::OnGetClick()
{
    if (_submarine == nullptr || _win == nullptr) {
        return;
    }
    // A copy, because the same list is checked, then added to the user's items, before the store
    // is emptied.
    const std::vector<ItemCount> stored = _submarine->Store.Items();
    // The check shows the player why when there is no room.
    if (Game::Checks == nullptr || !Game::Checks->IsEnoughPlaceInPartyStorage(stored)) {
        // Nothing has changed yet at this point, so a refusal leaves the catch in the store and
        // the view open. A missing checks object also counts as a refusal.
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(stored, Areas::FARM);
    }
    _submarine->Store.Clear();
    // Differs from the sale only in the clear type, which tells the server that the items were
    // kept.
    QueueStoreClear(*_win, PartySubmarineStoreClearOperation::ClearType::ToStore);
    Refresh();
    _win->ChangeView(PartySubmarineWindow::MAIN_VIEW);
}
