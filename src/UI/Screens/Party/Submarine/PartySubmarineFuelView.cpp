/*
 * Builds the lobby's list of ways to get fuel and keeps it current. Init creates the items from
 * their templates through MakeItem, which records them in _allItems in the order they are made,
 * and then lays them out in a line. OnTimer passes the tick to those items, and changes in the
 * user's items reach the purchase items through _itemsListener.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineFuelView.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/PartySubmarineWindowLayout.h"
#include "UI/Screens/Party/Submarine/PartySubmarineBuyFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineFreeFuelItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineRealFuelItem.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>
#include <utility>

void PartySubmarineFuelView::SortShopItems(std::vector<std::shared_ptr<ShopItemItem>>& shopItems)
{
    // An offer that is null, or has no price or no price item, counts as not money and stays in
    // front. Offers priced in Money1, A, Money2 and B come out as A, B, Money1, Money2.
    std::stable_partition(shopItems.begin(), shopItems.end(), [](const std::shared_ptr<ShopItemItem>& offer) {
        const auto price = offer != nullptr ? offer->Price() : std::nullopt;
        const auto item = price ? price->GetItem() : nullptr;
        return item == nullptr || !(item->IsMoney1() || item->IsMoney2());
    });
}

template <class T>
T* PartySubmarineFuelView::MakeItem(const std::optional<engine::Template>& from)
{
    // A layout may lack a template or the container; that kind of item is then left out.
    if (!from || itemsContainer == nullptr) {
        return nullptr;
    }
    T* item = from->Instantiate(itemsContainer).GetComponent<T>();
    if (item != nullptr) {
        _allItems.push_back(item);
    }
    return item;
}

void PartySubmarineFuelView::Init(PartySubmarineWindow& win)
{
    _win = &win;
    _submarine = win.Submarine();
    const auto catalogue = _submarine != nullptr ? _submarine->Static() : nullptr;
    if (catalogue != nullptr) {
        if (auto* free = MakeItem<PartySubmarineFreeFuelItem>(freeItemTemplate)) {
            free->Init(*_submarine);
        }
        std::vector<std::shared_ptr<ShopItemItem>> offers;
        if (catalogue->FuelItem != nullptr && Game::User != nullptr && Game::User->Shop != nullptr) {
            offers = Game::User->Shop->GetAllByItem(*catalogue->FuelItem);
        }
        SortShopItems(offers);
        for (const auto& offer : offers) {
            if (auto* buy = MakeItem<PartySubmarineBuyFuelItem>(buyItemTemplate)) {
                buy->Init(*_submarine, offer);
                _buyItems.push_back(buy);
            }
        }
        if (_submarine->BankItem() != nullptr) {
            if (auto* real = MakeItem<PartySubmarineRealFuelItem>(realItemTemplate)) {
                real->Init(*_submarine);
            }
        }
        ShowFuel(*catalogue);
    }
    // The templates are done with once the items exist; after this MakeItem returns null, so a
    // second Init would add no items.
    freeItemTemplate.reset();
    buyItemTemplate.reset();
    realItemTemplate.reset();
    if (itemsContainer != nullptr) {
        PartySubmarineWindowLayout::Line(*itemsContainer, ITEMS_STEP, true);
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // The callback captures this, so the listener has to be disposed of before the view goes;
        // OnDestroy does so through RemoveListeners.
        _itemsListener = Game::User->Items->Updated.Subscribe([this] {
            for (PartySubmarineBuyFuelItem* item : _buyItems) {
                item->OnItemsChange();
            }
        });
    }
}

void PartySubmarineFuelView::ShowFuel(const PartySubmarineStatic& catalogue)
{
    // Each way shows the fuel it gives, as the fuel's stand-in while it has no art.
    if (catalogue.FuelItem == nullptr) {
        return;
    }
    for (PartySubmarineFuelItem* item : _allItems) {
        if (item->fuelImage != nullptr) {
            // A failed picture load is dropped, so it does not stop the item from working.
            IconPlacer::LoadItemImage(item->fuelImage, *catalogue.FuelItem).Catch([](const std::exception_ptr&) {});
        }
    }
}

void PartySubmarineFuelView::OnTimer()
{
    for (PartySubmarineFuelItem* item : _allItems) {
        item->OnTimer();
    }
}

void PartySubmarineFuelView::OnEnable()
{
    // The callback is taken out before it runs, so one that sets a new OnShowCallback does not
    // have it wiped.
    if (std::function<void()> callback = std::exchange(OnShowCallback, nullptr)) {
        callback();
    }
}

void PartySubmarineFuelView::RemoveListeners() { _itemsListener.Dispose(); }

void PartySubmarineFuelView::OnDestroy() { RemoveListeners(); }
