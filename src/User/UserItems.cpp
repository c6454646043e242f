#include "User/UserItems.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include <cmath>
#include <numeric>

namespace {

std::shared_ptr<Item> CatalogueItem(int itemId)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(itemId) : nullptr;
}

int MainCount(const UserItems& items, const std::shared_ptr<Item>& item)
{
    return item != nullptr ? items.Get(item->Id, Areas::FARM) : 0;
}

std::shared_ptr<Item> KnownItem(std::shared_ptr<Item> (Items::*known)() const)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? (*Game::Static->Items.*known)() : nullptr;
}

int ShownAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : Areas::FARM;
}

} // namespace

int UserItems::SmartGetArea(const Item& item, int areaId)
{
    return item.IsStoryItem() ? areaId : Areas::FARM;
}

int UserItems::Get(int itemId, int areaId) const
{
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return 0;
    }
    auto count = area->second.find(itemId);
    return count == area->second.end() || !count->second ? 0 : count->second->Value();
}

void UserItems::Set(const Item& item, int areaId, int value)
{
    // Story energy belongs to the story energy model, not to the counts.
    if (item.IsStoryEnergy()) {
        return;
    }
    value = ApplyLevelUp(item, value);
    Store(areaId, item.Id, value);
    Updated.Invoke();
    UpdateItem.Invoke(ItemCount(item.Id, value));
}

int UserItems::GetCount(int itemId, bool real, int areaId) const
{
    return Get(itemId, areaId) + (real ? GetDropedCount(itemId) : 0);
}

int UserItems::GetDropedCount(int itemId) const
{
    auto count = _dropedItems.find(itemId);
    return count != _dropedItems.end() ? count->second : 0;
}

int UserItems::GetCountFromAreaAndMain(int itemId, bool real, int areaId) const
{
    int count = GetCount(itemId, real, Areas::FARM);
    if (areaId != Areas::TEST && areaId != Areas::FARM) {
        count += GetCount(itemId, real, areaId);
    }
    return count;
}

std::vector<ItemCount> UserItems::GetNeedItems(const std::vector<ItemCount>& price, bool real) const
{
    std::vector<ItemCount> need;
    for (const ItemCount& entry : price) {
        const std::shared_ptr<Item> item = entry.GetItem();
        const int areaId = item != nullptr ? SmartGetArea(*item, Areas::FARM) : Areas::FARM;
        const int missing = entry.Count - GetCount(entry.ItemId, real, areaId);
        if (missing >= 1) {
            need.emplace_back(entry.ItemId, missing);
        }
    }
    return need;
}

bool UserItems::HaveItems(const Item* item, int count, int withArea, bool real) const
{
    return item != nullptr && GetCountFromAreaAndMain(item->Id, real, withArea) >= count;
}

bool UserItems::HaveItems(const ItemCount& itemCount, int withArea, bool real) const
{
    return HaveItems(itemCount.GetItem().get(), itemCount.Count, withArea, real);
}

UserItems::AreaItems& UserItems::GetAreaItems(int areaId) { return _items[areaId]; }

std::shared_ptr<UserItems::Count> UserItems::GetReactiveProperty(const Item& item)
{
    auto& slot = GetAreaItems(SmartGetArea(item, ShownAreaId()))[item.Id];
    if (!slot) {
        slot = std::make_shared<Count>(0);
    }
    return slot;
}

int UserItems::Money1() const { return MainCount(*this, KnownItem(&Items::Money1)); }

int UserItems::Money2() const { return MainCount(*this, KnownItem(&Items::Money2)); }

int UserItems::Exp() const { return MainCount(*this, KnownItem(&Items::Exp)); }

int UserItems::FPTokens() const { return MainCount(*this, KnownItem(&Items::FPToken)); }

int UserItems::FPFreeCarCount() const
{
    auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    return pass != nullptr ? pass->freeCarOrders : 0;
}

int UserItems::FPFreeTrainCount() const
{
    auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    return pass != nullptr ? pass->freeTrainOrders : 0;
}

void UserItems::AddItems(const Item& item, int count, int areaId)
{
    int area = SmartGetArea(item, areaId);
    Set(item, area, count + Get(item.Id, area));
}

void UserItems::AddItems(const std::vector<ItemCount>& items, int areaId)
{
    for (const ItemCount& itemCount : items) {
        if (auto item = CatalogueItem(itemCount.ItemId)) {
            AddItems(*item, itemCount.Count, areaId);
        }
    }
}

void UserItems::AddItems(const std::vector<ItemCount>& items) { AddItems(items, ShownAreaId()); }

void UserItems::RemoveItems(const Item& item, int count, int areaId)
{
    int area = SmartGetArea(item, areaId);
    Set(item, area, Get(item.Id, area) - count);
}

void UserItems::RemoveItems(const std::vector<ItemCount>& items, int areaId)
{
    for (const ItemCount& itemCount : items) {
        if (auto item = CatalogueItem(itemCount.ItemId)) {
            RemoveItems(*item, itemCount.Count, areaId);
        }
    }
}

bool UserItems::Update(const ServerCounts* data, int areaId)
{
    if (data == nullptr) {
        return false;
    }
    SetAll(*data, areaId);
    return true;
}

bool UserItems::Update(const std::map<int, int>* data, int areaId)
{
    if (data == nullptr) {
        return false;
    }
    SetAll(*data, areaId);
    return true;
}

void UserItems::UpdateAreaItems(const ServerAreaCounts* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [areaId, counts] : *data) {
        if (counts.empty()) {
            ClearArea(areaId);
        } else {
            Update(&counts, areaId);
        }
    }
}

void UserItems::ClearArea(int areaId) { _items.erase(areaId); }

void UserItems::Clear()
{
    for (auto& [areaId, counts] : _items) {
        for (auto& [itemId, count] : counts) {
            if (count) {
                count->SetValue(0);
            }
        }
    }
}

void UserItems::OnDropStart(const ItemCount& itemCount, int areaId)
{
    auto item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    _dropedItems[item->Id] += itemCount.Count;
    RemoveItems(*item, itemCount.Count, areaId);
    OnDropStartEvent.Invoke(itemCount);
}

void UserItems::OnDropFinish(const ItemCount& itemCount, int areaId)
{
    auto item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    _dropedItems[item->Id] -= itemCount.Count;
    AddItems(*item, itemCount.Count, areaId);
    OnDropFinishEvent.Invoke(itemCount);
    auto inFlight = std::accumulate(
        _dropedItems.begin(), _dropedItems.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
    if (inFlight == 0) {
        OnAllDropFinishEvent.Invoke();
    }
}

UserData* UserItems::Owner() const { return _user != nullptr ? _user : Game::User.get(); }

int UserItems::ApplyLevelUp(const Item& item, int value)
{
    UserData* owner = Owner();
    auto exp = KnownItem(&Items::Exp);
    if (owner == nullptr || owner->Level == nullptr || exp == nullptr || item.Id != exp->Id
        || value < owner->Level->Exp) {
        return value;
    }
    // At the last level there is no next one: the experience stays whole.
    if (owner->NextLevel() == nullptr) {
        return value;
    }
    int levelExp = owner->Level->Exp;
    owner->OnLevelUp();
    return value - levelExp;
}

void UserItems::Store(int areaId, int itemId, int value)
{
    auto& slot = GetAreaItems(areaId)[itemId];
    if (slot) {
        slot->SetValue(value);
    } else {
        slot = std::make_shared<Count>(value);
    }
}

// The server's count already holds what is still flying to its counter, and
// the landing gives that back: the stored count leaves it out, or every item
// collected while an answer arrives would be counted twice.
template <class Counts>
void UserItems::SetAll(const Counts& data, int areaId)
{
    for (const auto& [itemId, value] : data) {
        if (auto item = CatalogueItem(itemId)) {
            Set(*item, areaId, value - GetDropedCount(itemId));
        }
    }
}

int UserItems::GetTotalMoney2(const std::vector<ItemCount>& needItems, bool needMoney) const
{
    const UserShop* shop = _user != nullptr ? _user->Shop.get() : nullptr;
    int total = 0;
    for (const ItemCount& need : needItems) {
        auto item = need.GetItem();
        // Held items give counts of 0; a count below that must not lower the total.
        if (item == nullptr || need.Count < 1 || (item->IsMoney1() && !needMoney)) {
            continue;
        }
        auto offer = shop != nullptr ? shop->ShopItem(*item, true) : nullptr;
        auto price = offer != nullptr ? offer->Price() : std::nullopt;
        if (!price) {
            return -1;
        }
        if (item->IsMoney1()) {
            const float rate = _user->Level != nullptr ? _user->Level->Money1BankKoef : 0.0f;
            if (rate <= 0) {
                return -1;
            }
            total += static_cast<int>(std::ceil(static_cast<float>(need.Count) / rate));
        } else {
            total += price->GetCeilCount(need.Count);
        }
    }
    return total;
}
