/*
 * Keeps the player's item counts by area as observable values and answers questions about them.
 * Additions, server updates and ordinary removals end in Set, which sends story energy to its own
 * model, trades full experience for a level, stores the rest and then tells the listeners. Amounts
 * flying across the screen stand in a table of their own: a drop's start moves them there and its
 * landing brings them back, so a query can ask for the held count alone or for both. Logged
 * changes are noted before the count moves and sent together on the next frame.
 */
#include "User/UserItems.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/OffersController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A booster won in play goes to the buff store (or its full window) as soon as it lands.
void PutAwayLandedBuff(UserData* owner, const Item& item)
{
    if (dynamic_cast<const ItemBuff*>(&item) != nullptr && owner != nullptr && owner->Buffs != nullptr) {
        owner->Buffs->CheckBuffItems().Done();
    }
}

// Null for an unknown id and while the static data is missing. Callers skip such an id or count it
// as nothing.
std::shared_ptr<Item> UserItemsCatalogueItem(int itemId)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(itemId) : nullptr;
}

int MainCount(const UserItems& items, const std::shared_ptr<Item>& item)
{
    return item != nullptr ? items.Get(item->Id, Areas::FARM) : 0;
}

std::shared_ptr<Item> KnownItem(std::shared_ptr<Item> (Items::*known)() const)
{
    // The getter is passed as a member pointer so that it is called only once the catalogue is
    // known to exist.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? (*Game::Static->Items.*known)() : nullptr;
}

int ShownAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : Areas::FARM;
}

} // namespace

// Story items are counted per area; the rest share the FARM counts, whatever area is passed.
// AddItems, RemoveItems and GetReactiveProperty share this rule, so a change reaches the very slot
// that is being watched.
int UserItems::SmartGetArea(const Item& item, int areaId)
{
    return item.IsStoryItem() ? areaId : Areas::FARM;
}

// An item that was not stored and a slot that is still null both read as 0.
int UserItems::Get(int itemId, int areaId) const
{
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return 0;
    }
    auto count = area->second.find(itemId);
    return count == area->second.end() || !count->second ? 0 : count->second->Value();
}

// Settles a new count. Listeners are called after Store, so they can read the new value, which for
// experience is what remains after a level-up.
void UserItems::Set(const Item& item, int areaId, int value)
{
    // Story energy belongs to the story energy model, not to the counts; a refill never goes above the cap.
    if (item.IsStoryEnergy()) {
        if (UserStoryEnergy* energy = StoryEnergy()) {
            energy->AddEnergy(value, item.Type != Item::REFILL_ENERGY);
        }
        return;
    }
    value = ApplyLevelUp(item, value);
    Store(areaId, item.Id, value);
    Updated.Invoke();
    UpdateItem.Invoke(ItemCount(item.Id, value));
}

// With real set, items in flight count as held. The flight table is kept by item and not by area.
int UserItems::GetCount(int itemId, bool real, int areaId) const
{
    return Get(itemId, areaId) + (real ? GetDropedCount(itemId) : 0);
}

int UserItems::GetDropedCount(int itemId) const
{
    auto count = _dropedItems.find(itemId);
    return count != _dropedItems.end() ? count->second : 0;
}

// FARM and TEST both ask for the main count alone. For another area its own and extra counts are
// added: with real false, 4 in FARM, 2 in the area and 1 extra give 7.
int UserItems::GetCountFromAreaAndMain(int itemId, bool real, int areaId) const
{
    int count = GetCount(itemId, real, Areas::FARM);
    if (areaId != Areas::TEST && areaId != Areas::FARM) {
        count += GetCount(itemId, real, areaId) + GetExtraCount(itemId, areaId);
    }
    return count;
}

int UserItems::GetExtraCount(int itemId, int areaId) const
{
    const auto item = UserItemsCatalogueItem(itemId);
    if (item == nullptr) {
        return 0;
    }
    if (areaId < 0) {
        const MapBase* map = Game::Map();
        areaId = map != nullptr ? map->Id() : -1;
    }
    // Area 0 means the map on screen to the item, which a negative area already settled.
    return areaId == 0 ? 0 : item->ExtraCount(areaId);
}

std::vector<ItemCount> UserItems::GetNeedItems(const std::vector<ItemCount>& price, bool real) const
{
    std::vector<ItemCount> need;
    for (const ItemCount& entry : price) {
        const std::shared_ptr<Item> item = entry.GetItem();
        const int areaId = item != nullptr ? SmartGetArea(*item, Areas::FARM) : Areas::FARM;
        // Each entry is compared with the stock by itself, so a price should name an item once. 5
        // needed with 3 held leaves 2 missing; an entry that is covered is left out.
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
    // Creates the slot at 0 if needed, so a caller can watch an item before the first one arrives.
    // For that reason an entry in the area's map does not prove that the item is held.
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
    if (pass == nullptr) {
        return 0;
    }
    // An order on the board that pays pass tokens is a pass order the player can send.
    const UserCarOrders* board = Game::User != nullptr ? Game::User->CarOrders.get() : nullptr;
    const int paying = board != nullptr ? static_cast<int>(board->getAllWithFPTokens().size()) : 0;
    return pass->freeCarOrders + paying;
}

int UserItems::FPFreeTrainCount() const
{
    auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    if (pass == nullptr) {
        return 0;
    }
    // A train that pays pass items is one more pass order.
    return pass->freeTrainOrders + (pass->isAlarmNeededObjectRailwayStation(false, false) ? 1 : 0);
}

void UserItems::AddItems(const Item& item, int count, int areaId, bool needLog)
{
    // Must come before the count changes, because LogChangeItems takes the present count as the
    // old value.
    if (needLog && NeedLog()) {
        LogChangeItems(item.Id);
    }
    int area = SmartGetArea(item, areaId);
    // Nothing here stores a count for story energy, so for it the sum is just the added amount,
    // which Set passes on as such.
    Set(item, area, count + Get(item.Id, area));
    const UserData* owner = Owner();
    // Tickets are spent only for the current player, and after Set, because the ticket checks read
    // the stored count.
    if (owner == nullptr || !owner->IsCurrent()) {
        return;
    }
    if (item.IsBuildTicketUpgrade()) {
        CheckBuildUpgradeByItem(item);
    } else if (item.IsAnimalSlotTicket()) {
        CheckCoteSlotBuyByItem(item);
    }
}

void UserItems::AddItems(const std::vector<ItemCount>& items, int areaId)
{
    for (const ItemCount& itemCount : items) {
        if (auto item = UserItemsCatalogueItem(itemCount.ItemId)) {
            AddItems(*item, itemCount.Count, areaId);
        }
    }
}

void UserItems::AddItems(const std::vector<ItemCount>& items) { AddItems(items, ShownAreaId()); }

void UserItems::RemoveItems(const Item& item, int count, int areaId, bool needLog)
{
    if (needLog && NeedLog()) {
        LogChangeItems(item.Id);
    }
    // Story energy is taken from its model directly; through Set a removal would become an
    // addition of a negative value.
    if (item.IsStoryEnergy()) {
        if (UserStoryEnergy* energy = StoryEnergy()) {
            energy->RemoveEnergyFromItems(count);
        }
        return;
    }
    int area = SmartGetArea(item, areaId);
    // Nothing stops the count at 0, so enough must be held beforehand.
    Set(item, area, Get(item.Id, area) - count);
}

void UserItems::RemoveItems(const std::vector<ItemCount>& items, int areaId)
{
    for (const ItemCount& itemCount : items) {
        if (auto item = UserItemsCatalogueItem(itemCount.ItemId)) {
            RemoveItems(*item, itemCount.Count, areaId);
        }
    }
}

// Null data leaves the counts untouched and returns false, which differs from an empty map: that
// changes nothing either but returns true.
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
        // An area sent empty is wiped, while one with entries changes only the items it lists; the
        // others keep their counts.
        if (counts.empty()) {
            ClearArea(areaId);
        } else {
            Update(&counts, areaId);
        }
    }
}

// Drops the slots themselves, so GetReactiveProperty makes new ones later; Clear keeps them and
// sets them to 0, which their holders can see.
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
    const bool firstFlight = _dropedItems.find(item->Id) == _dropedItems.end();
    _dropedItems[item->Id] += itemCount.Count;
    // Heard while the item still counts as held, as the museum's HUD expects.
    if (firstFlight) {
        DroppedItemsAdd.Invoke(item);
    }
    // The amount moves from the counts to the flight table: of 10 held, 3 flying leaves 7 stored
    // and still 10 for queries with real set. The total is unchanged, so no log entry is asked
    // for.
    RemoveItems(*item, itemCount.Count, areaId, false);
    OnDropStartEvent.Invoke(itemCount);
}

void UserItems::OnDropFinish(const ItemCount& itemCount, int areaId)
{
    auto item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    _dropedItems[item->Id] -= itemCount.Count;
    AddItems(*item, itemCount.Count, areaId, false);
    OnDropFinishEvent.Invoke(itemCount);
    PutAwayLandedBuff(Owner(), *item);
    // Each drop must finish with the amount it started with, or the sum does not return to 0 and
    // OnAllDropFinishEvent stays silent.
    auto inFlight = std::accumulate(
        _dropedItems.begin(), _dropedItems.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
    if (inFlight == 0) {
        OnAllDropFinishEvent.Invoke();
    }
}

UserData* UserItems::Owner() const { return _user != nullptr ? _user : Game::User.get(); }

// Null for a user other than the current one, so changes to such an inventory leave story energy
// alone.
UserStoryEnergy* UserItems::StoryEnergy() const
{
    UserData* owner = Owner();
    return owner != nullptr && owner->IsCurrent() ? owner->StoryEnergy.get() : nullptr;
}

// Set passes its values through here, but only experience that reaches the level's Exp is changed.
// With 100 needed, a value of 130 calls OnLevelUp and leaves 30.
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
    // Read before OnLevelUp, so that the amount taken off belongs to the level being left.
    int levelExp = owner->Level->Exp;
    owner->OnLevelUp();
    return value - levelExp;
}

void UserItems::Store(int areaId, int itemId, int value)
{
    // An existing slot is updated in place, because GetReactiveProperty hands it out and a
    // replacement would leave its holders watching an old one.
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
        if (auto item = UserItemsCatalogueItem(itemId)) {
            // With 12 from the server and 3 in flight, 9 are stored, and the landing makes it 12
            // again.
            Set(*item, areaId, value - GetDropedCount(itemId));
        }
    }
}

void UserItems::RemovePartyItems(const std::vector<ItemCount>& items, int areaId)
{
    // An ingredient is spent from the party submarine's store first, then from the inventory.
    for (const ItemCount& entry : items) {
        auto item = UserItemsCatalogueItem(entry.ItemId);
        if (item == nullptr || entry.Count < 1) {
            continue;
        }
        int count = entry.Count;
        if (ItemCount* stored = item->IsPartyIngredient() ? item->ExtraItemCount(0) : nullptr) {
            // With 3 in the store and 5 to pay, the store falls to -2: 2 are left for the
            // inventory and the store is put back to 0. With 5 in the store and 3 to pay, the
            // inventory is not touched.
            stored->Count -= count;
            count = stored->Count < 0 ? -stored->Count : 0;
            stored->Count = std::max(stored->Count, 0);
            EventController::TriggerEvent(PartyEvents::PartySubmarineStoreItemsChanged(item));
        }
        if (count >= 1) {
            RemoveItems(*item, count, areaId, true);
        }
    }
}

std::vector<ItemCount> UserItems::GetAreaItemsByType(const std::string& type, bool checkDropedItems, int areaId) const
{
    std::vector<ItemCount> found;
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return found;
    }
    for (const auto& [itemId, count] : area->second) {
        auto item = UserItemsCatalogueItem(itemId);
        // The count is checked because an area keeps slots whose value has fallen to 0.
        const int held = GetCount(itemId, checkDropedItems, areaId);
        if (item != nullptr && item->Type == type && held > 0) {
            found.emplace_back(itemId, held);
        }
    }
    return found;
}

int UserItems::GetAreaItemsByTypeCount(const std::string& type, bool checkDropedItems, int areaId) const
{
    int total = 0;
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return total;
    }
    for (const auto& [itemId, count] : area->second) {
        auto item = UserItemsCatalogueItem(itemId);
        if (item != nullptr && item->Type == type) {
            total += GetCount(itemId, checkDropedItems, Areas::FARM);
        }
    }
    return total;
}

int UserItems::GetItemsByTypeCount(const std::string& type, bool checkDropedItems, int areaId) const
{
    int total = GetAreaItemsByTypeCount(type, checkDropedItems, Areas::FARM);
    if (areaId != Areas::FARM) {
        total += GetAreaItemsByTypeCount(type, checkDropedItems, areaId);
    }
    return total;
}

std::vector<std::shared_ptr<Item>> UserItems::GetAllAvailableItemsByType(const std::string& type, int areaId) const
{
    return GetAllAvailableItemsByTypes({type}, areaId);
}

std::vector<std::shared_ptr<Item>> UserItems::GetAllAvailableItemsByTypes(
    const std::vector<std::string>& types, int areaId) const
{
    // Held amounts are not checked: an item with a slot at 0 is listed too, so callers test the
    // count themselves. Without an owner the level is 0, which hides items that need a higher one.
    std::vector<std::shared_ptr<Item>> found;
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return found;
    }
    const UserData* owner = Owner();
    const int levelId = owner != nullptr && owner->Level != nullptr ? owner->Level->Id : 0;
    for (const auto& [itemId, count] : area->second) {
        auto item = UserItemsCatalogueItem(itemId);
        if (item == nullptr) {
            engine::Log::Write(engine::LogLevel::Warning, "Item for id " + std::to_string(itemId) + " is null");
            continue;
        }
        if (std::find(types.begin(), types.end(), item->Type) != types.end() && levelId >= item->NeedLevel) {
            found.push_back(std::move(item));
        }
    }
    // Largest stock first; equal stocks keep the order of the area's map.
    std::stable_sort(found.begin(), found.end(), [this, areaId](const auto& a, const auto& b) {
        return Get(a->Id, areaId) > Get(b->Id, areaId);
    });
    return found;
}

std::vector<ItemCount> UserItems::GetCanSellByType(const std::string& type) const
{
    std::vector<ItemCount> held;
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return held;
    }
    const UserData* owner = Owner();
    const int levelId = owner != nullptr && owner->Level != nullptr ? owner->Level->Id : 0;
    for (const std::shared_ptr<Item>& item : Game::Static->Items->GetCanSellByType(type)) {
        const int count = Get(item->Id, Areas::FARM);
        if (count > 0 && levelId >= item->NeedLevel) {
            held.emplace_back(item, count);
        }
    }
    // Smallest stock first, the reverse of GetAllAvailableItemsByTypes.
    std::stable_sort(held.begin(), held.end(), [](const ItemCount& a, const ItemCount& b) { return a.Count < b.Count; });
    return held;
}

std::vector<ItemCount> UserItems::GetAllAvailableUserItemsByType(const std::string& type, int areaId) const
{
    return GetAllAvailableUserItemsByType(std::vector<std::string>{type}, areaId);
}

std::vector<ItemCount> UserItems::GetAllAvailableUserItemsByType(const std::vector<std::string>& types, int areaId) const
{
    std::vector<ItemCount> found;
    for (const auto& item : GetAllAvailableItemsByTypes(types, areaId)) {
        found.emplace_back(item->Id, Get(item->Id, areaId));
    }
    return found;
}

std::vector<std::shared_ptr<ItemBuff>> UserItems::GetAllBuffs() const
{
    std::vector<std::shared_ptr<ItemBuff>> buffs;
    auto farm = _items.find(Areas::FARM);
    if (farm == _items.end()) {
        return buffs;
    }
    for (const auto& [itemId, count] : farm->second) {
        if (auto buff = std::dynamic_pointer_cast<ItemBuff>(UserItemsCatalogueItem(itemId)); buff != nullptr
            && GetCount(itemId, false, Areas::FARM) > 0) {
            buffs.push_back(std::move(buff));
        }
    }
    return buffs;
}

// A buff counts as had when it is stored or active in the buff model, or still lies among the FARM
// items; withDrop also counts one in flight.
bool UserItems::HaveBuffs(bool withDrop) const
{
    const UserData* owner = Owner();
    if (owner != nullptr && owner->Buffs != nullptr && (!owner->Buffs->Store.empty() || !owner->Buffs->Active.empty())) {
        return true;
    }
    auto farm = _items.find(Areas::FARM);
    if (farm == _items.end()) {
        return false;
    }
    return std::any_of(farm->second.begin(), farm->second.end(), [this, withDrop](const auto& entry) {
        return std::dynamic_pointer_cast<ItemBuff>(UserItemsCatalogueItem(entry.first)) != nullptr
            && GetCount(entry.first, withDrop, Areas::FARM) > 0;
    });
}

// Items in flight take up room already, as they will land. With a capacity of 50 and 45 counted, 5
// more fit and 6 do not.
bool UserItems::IsEnoughPlaceIn(const UserMapObjectStorage* storage, const char* type, const ItemCount& itemCount) const
{
    // Comes before the type test, so a level 1 building answers false whatever the item is.
    if (storage != nullptr && storage->Level != nullptr && storage->Level->Id == 1) {
        return false;
    }
    auto item = itemCount.GetItem();
    if (item == nullptr || item->Type != type) {
        return true;
    }
    // A map without the building (one not loaded yet) has no capacity to keep to.
    return storage == nullptr || storage->Capacity() >= GetAreaItemsByTypeCount(type, true, Areas::FARM) + itemCount.Count;
}

bool UserItems::IsEnoughPlaceInSilo(const ItemCount& itemCount) const
{
    UserData* owner = Owner();
    auto silo = owner != nullptr && owner->Maps != nullptr ? owner->Maps->Silo() : nullptr;
    return IsEnoughPlaceIn(silo.get(), "silos", itemCount);
}

bool UserItems::IsEnoughPlaceInShed(const ItemCount& itemCount) const
{
    UserData* owner = Owner();
    auto shed = owner != nullptr && owner->Maps != nullptr ? owner->Maps->Shed() : nullptr;
    return IsEnoughPlaceIn(shed.get(), "shed", itemCount);
}

bool UserItems::IsEnoughPlaceInFishStorage(const ItemCount& itemCount) const
{
    UserData* owner = Owner();
    auto storage = owner != nullptr && owner->Maps != nullptr ? owner->Maps->FishStorage() : nullptr;
    return IsEnoughPlaceIn(storage.get(), "fishstorage", itemCount);
}

bool UserItems::IsEnoughPlaceInSiloAndShedAndFishStorage(const ItemCount& itemCount) const
{
    auto item = itemCount.GetItem();
    const std::string type = item != nullptr ? item->Type : std::string();
    if (type == "silos") {
        return IsEnoughPlaceInSilo(itemCount);
    }
    if (type == "shed") {
        return IsEnoughPlaceInShed(itemCount);
    }
    if (type == "fishstorage") {
        return IsEnoughPlaceInFishStorage(itemCount);
    }
    // Items of other types, and unknown ones, belong to none of the three buildings, so there is
    // no limit to keep.
    return true;
}

bool UserItems::IsEnoughPlaceInPartyStore(const std::vector<ItemCount>& itemCounts) const
{
    // An ended party may still stand before the running one in the list.
    const auto party = OffersController::GetStoryOfferParty();
    if (party == nullptr || party->Storage == nullptr) {
        return false;
    }
    const PartyStorage& storage = *party->Storage;
    // Held in a long long so that adding up many counts does not overflow an int.
    long long adding = 0;
    for (const ItemCount& entry : itemCounts) {
        const auto item = entry.GetItem();
        if (item != nullptr && storage.IsPartyItemType(item->Type)) {
            adding += entry.Count;
        }
    }
    return storage.CurrentCapacity() >= adding + storage.GetStorageCount();
}

bool UserItems::NeedLog() const
{
    const UserData* owner = Owner();
    return owner != nullptr && owner->NeedLogItemsChanged;
}

void UserItems::LogChangeItems(int itemId)
{
    _dirtyLog = true;
    if (_changedItems.contains(itemId)) {
        return;
    }
    // The first change of an item notes its count; later ones in the same frame keep that value,
    // or the entry would lose its starting point.
    _changedItems[itemId] = GetCountFromAreaAndMain(itemId, true, ShownAreaId());
    // The whole frame's changes of an item make one entry.
    Utils::NextFrame().Done(_alive.Wrap([this] { SendLogItems(); }));
}

void UserItems::SendLogItems()
{
    // Several items can each schedule a call. The first sends them all and lowers the flag, and
    // the others find nothing to do.
    if (!_dirtyLog) {
        return;
    }
    _dirtyLog = false;
    ServerLogs::ItemChanges changes;
    const int areaId = ShownAreaId();
    for (const auto& [itemId, before] : _changedItems) {
        const int now = GetCountFromAreaAndMain(itemId, true, areaId);
        // An item that went up and back down within the frame, such as +5 and -5, is not reported.
        if (now != before) {
            changes.insert_or_assign(itemId, ServerLogs::ItemChange{before, now});
        }
    }
    _changedItems.clear();
    if (!changes.empty()) {
        ServerLogs::ItemsChanged(changes);
    }
}
