#pragma once
// The current player's inventory: how many of each catalogue item the player
// holds, per area, each count observable. Local changes happen at once; the
// server's next answer sets the counts it lists. Counts are never clamped: a
// removal beyond what is held leaves a negative count until the server
// corrects it. Items still flying to their counter (the reward drop
// animation) are taken off their count while in flight and given back on
// landing; "real" counts add them again.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdOptions;
class Item;
class ItemBuff;
class ShopItemItem;
class UserData;
class UserMapObjectCote;
class UserMapObjectStorage;
class UserStoryEnergy;
template <class T>
struct ShopItemCount;

class UserItems {
public:
    using Count = engine::ReactiveProperty<int>;
    using AreaItems = std::map<int, std::shared_ptr<Count>>;
    using ServerCounts = engine::json::OrderedMap<int, int>;
    using ServerAreaCounts = engine::json::OrderedMap<int, ServerCounts>;
    using ShopItems = std::vector<ShopItemCount<ShopItemItem>>;
    using Callback = std::function<void()>;
    using CoteQueue = std::vector<std::shared_ptr<UserMapObjectCote>>;

    // Owned by the signed-in player (Game::User).
    UserItems() = default;
    explicit UserItems(UserData& user) : _user(&user) {}
    virtual ~UserItems() = default;

    // Story items count in the given area, every other item on the farm (area 1).
    static int SmartGetArea(const Item& item, int areaId);

    // The stored count, 0 when none is stored.
    int Get(int itemId, int areaId) const;
    // The core set: story energy is not counted; experience that completes the
    // level moves the player up one level and keeps the remainder.
    void Set(const Item& item, int areaId, int value);

    // The stored count, plus the count in flight with `real`.
    int GetCount(int itemId, bool real, int areaId) const;
    int GetCountWithDroped(int itemId, int areaId) const { return GetCount(itemId, true, areaId); }
    int GetDropedCount(int itemId) const;
    // The item's count held outside the inventory on that area (a negative area:
    // the map on screen): the party submarine store's.
    int GetExtraCount(int itemId, int areaId) const;
    // The farm's count, plus the area's own and its extra count for an area other than 0 and 1.
    int GetCountFromAreaAndMain(int itemId, bool real, int areaId) const;
    // False for no item.
    bool HaveItems(const Item* item, int count, int withArea, bool real) const;
    // The part of a price the player lacks: per entry, what its area on the
    // current map holds less than asked, kept when at least 1.
    std::vector<ItemCount> GetNeedItems(const std::vector<ItemCount>& price, bool real) const;
    bool HaveItems(const ItemCount& itemCount, int withArea, bool real) const;
    // The crystals that buy the items through their shop offers; coins only
    // with `needMoney`. -1 when an item has no offer or coins have no rate.
    int GetTotalMoney2(const std::vector<ItemCount>& needItems, bool needMoney) const;
    // One entry, coins skipped.
    int GetTotalMoney2(const ItemCount& itemCount) const;
    // The offers, each bought its count of times, by their first price.
    int GetTotalMoney2(const ShopItems& shopItems) const;
    // The same by every price entry of the offers; -1 as above.
    int GetTotalMoney2Full(const ShopItems& shopItems) const;
    int GetTotalMoney2Full(const std::vector<ItemCount>& needItems) const;
    int GetTotalMoney2Full(const ItemCount& itemCount) const;
    // Crystals worth the entry.
    ItemCount GetMoney2Price(const ItemCount& itemCount) const;
    // Enough offers of each entry's item (advert offers left out) to cover its
    // count; none when an item has no offer.
    std::optional<ShopItems> GetTotalShopItems(const std::vector<ItemCount>& needItems) const;

    // --- Queries by item type (compared exactly); "available" items are open at the player's level.

    // Per item of the type held in the area above 0: its count there.
    std::vector<ItemCount> GetAreaItemsByType(const std::string& type, bool checkDropedItems, int areaId) const;
    // The farm's counts of the items of the type that the area holds, summed.
    int GetAreaItemsByTypeCount(const std::string& type, bool checkDropedItems, int areaId) const;
    // The farm's and, for another area, that area's.
    int GetItemsByTypeCount(const std::string& type, bool checkDropedItems, int areaId) const;
    // Held in the area (counts of 0 included), most held first.
    std::vector<std::shared_ptr<Item>> GetAllAvailableItemsByType(const std::string& type, int areaId) const;
    std::vector<std::shared_ptr<Item>> GetAllAvailableItemsByTypes(const std::vector<std::string>& types, int areaId) const;
    std::vector<ItemCount> GetAllAvailableUserItemsByType(const std::string& type, int areaId) const;
    // The catalogue's goods of the type that the market stall takes, held on the farm, fewest first.
    std::vector<ItemCount> GetCanSellByType(const std::string& type) const;
    std::vector<ItemCount> GetAllAvailableUserItemsByType(const std::vector<std::string>& types, int areaId) const;
    // Buff items held on the farm.
    std::vector<std::shared_ptr<ItemBuff>> GetAllBuffs() const;
    // A buff stored or running, else a buff item held on the farm.
    bool HaveBuffs(bool withDrop) const;

    // --- Room in the storages: items still in flight take their room.

    // The silo holds "silos" items, the shed "shed", the fish storage
    // "fishstorage"; a storage at its first level has no room, and another
    // type always has room.
    bool IsEnoughPlaceInSilo(const ItemCount& itemCount) const;
    bool IsEnoughPlaceInShed(const ItemCount& itemCount) const;
    bool IsEnoughPlaceInFishStorage(const ItemCount& itemCount) const;
    // The check of the storage the item's type goes to; true for any other type.
    bool IsEnoughPlaceInSiloAndShedAndFishStorage(const ItemCount& itemCount) const;
    // The party storage takes the party goods among the counts on top of what
    // it holds; no room without a party.
    bool IsEnoughPlaceInPartyStore(const std::vector<ItemCount>& itemCounts) const;

    // --- Buying from the shop

    // The offers, each bought its count of times: paid by the advert `advertId`
    // (1 or more), else in crystals when every first price is crystals, else
    // by the first prices. False when nothing started: the advert is not
    // available (no callback), or the means are short (onFail, and the bank or
    // the missing-resources window opens).
    bool BuyItems(const ShopItems& shopItems, int areaId, int advertId, Callback completeCallBack, Callback onFail);
    // `count` packs of one offer, as above.
    bool BuyItems(const std::shared_ptr<ShopItemItem>& shopItem, int count, int areaId, int advertId,
        Callback completeCallBack, Callback onFail);
    // Each entry by the first offer of its item, bought its count of times;
    // false when one has no offer.
    bool BuyItems(const std::vector<ItemCount>& items, int areaId, int advertId, Callback completeCallBack,
        Callback onFail);
    // Enough offers to cover the items, in area 0, without an advert.
    bool BuyItemsFromShopItem(const std::vector<ItemCount>& needItems);
    // Paid by every price entry of the offers.
    bool BuyItemsForFullPrice(const ShopItems& shopItems, int areaId);
    bool BuyItemsForFullPrice(const std::vector<ItemCount>& items, int areaId);
    // The crystals for the items are held; the bank opens when short.
    bool CanBuyItems(const std::vector<ItemCount>& needItems) const;
    // Trades held items for their experience, flying it from `dropPoint`.
    void ExchangeItemForExp(const ItemCount& itemCount, engine::Vector3 dropPoint);

    // The area's counts, created empty when missing.
    AreaItems& GetAreaItems(int areaId);
    // The observable count of the item in its area on the map shown, created with 0.
    std::shared_ptr<Count> GetReactiveProperty(const Item& item);
    int Money1() const;
    int Money2() const;
    int Exp() const;
    // The farmer-pass tokens held on the farm.
    int FPTokens() const;
    // The current farmer pass's free car orders and the car orders paying its
    // tokens; 0 without a current pass.
    int FPFreeCarCount() const;
    // The current farmer pass's free train orders, one more while the train
    // pays pass items; 0 without a current pass.
    int FPFreeTrainCount() const;

    // `needLog` reports the change to the behaviour log while the server asks for it.
    // The current player's upgrade and pen-slot tickets are used at once.
    void AddItems(const Item& item, int count, int areaId, bool needLog = true);
    // Each entry in its area; entries the catalogue lacks (entities among them) are skipped.
    void AddItems(const std::vector<ItemCount>& items, int areaId);
    // The same in the area of the map shown.
    void AddItems(const std::vector<ItemCount>& items);
    void RemoveItems(const Item& item, int count, int areaId, bool needLog = true);
    void RemoveItems(const std::vector<ItemCount>& items, int areaId);
    // As RemoveItems, always logged while the server asks for it.
    void RemovePartyItems(const std::vector<ItemCount>& items, int areaId);

    // Sets each listed count through the core set; ids not listed keep their
    // counts. False for no map.
    bool Update(const ServerCounts* data, int areaId);
    bool Update(const std::map<int, int>* data, int areaId);
    // Sets each listed area's counts; an empty area is forgotten.
    void UpdateAreaItems(const ServerAreaCounts* data);
    // Forgets the area: counts handed out earlier no longer change.
    void ClearArea(int areaId);
    // Sets every count to 0, keeping the observable counts.
    void Clear();

    // The reward drop animation took the items off: they are in flight.
    void OnDropStart(const ItemCount& itemCount, int areaId);
    // The items landed and are counted again.
    void OnDropFinish(const ItemCount& itemCount, int areaId);

    // Run at the end of every load: uses the upgrade and pen-slot tickets held.
    virtual void CheckBuildTickets();
    // Each available storage ticket held upgrades the building it names.
    void CheckStorageUpgrade();
    // Each available pen-slot ticket held buys slots in pens of its kind.
    void CheckCoteSlotBuyTickets();
    // One ticket per level, while the building has a next level.
    void CheckBuildUpgradeByItem(const Item& item);
    // One ticket per slot: the pens the tickets were bought for first, in the
    // order they were bought for, then every pen of the kind; each new animal
    // starts with its product ready.
    void CheckCoteSlotBuyByItem(const Item& item);
    // The pen the player has paid slots for: the tickets that arrive go there first.
    void AddCoteToSlotQueue(const std::shared_ptr<UserMapObjectCote>& cote);
    // The pens waiting for tickets of that entity model id; false when none waits.
    bool TryGetFromCoteQueue(const std::string& entityId, CoteQueue& queue) const;
    void TryDeleteFromCoteQueue(const std::string& entityId, const UserMapObjectCote& cote);

    // Records the item's count before its first change in this frame; the
    // changes go to the behaviour log ("ch_it") on the next frame.
    void LogChangeItems(int itemId);
    // The items whose count differs from the one recorded; an item changed and
    // changed back is left out.
    void SendLogItems();

    engine::Event<const ItemCount&> OnDropStartEvent;
    engine::Event<const ItemCount&> OnDropFinishEvent;
    // The last item in flight has landed.
    engine::Event<> OnAllDropFinishEvent;
    // An item's first flight of the run started: the in-flight record got its key.
    engine::Event<const std::shared_ptr<Item>&> DroppedItemsAdd;
    // Some count was set.
    engine::Event<> Updated;
    // One count was set: the item and its new count.
    engine::Event<const ItemCount&> UpdateItem;

private:
    UserData* Owner() const;
    // The owner's story energy, which takes the energy items; none for another player.
    UserStoryEnergy* StoryEnergy() const;
    // The value left after a level-up that `value` completes, else `value`.
    int ApplyLevelUp(const Item& item, int value);
    void Store(int areaId, int itemId, int value);
    template <class Counts>
    void SetAll(const Counts& data, int areaId);
    bool NeedLog() const;
    // The storage's own check, by the item type it holds.
    bool IsEnoughPlaceIn(const UserMapObjectStorage* storage, const char* type, const ItemCount& itemCount) const;
    float Money1Rate() const;
    // The offers' prices for their counts: by the first price, or by every one.
    std::vector<ItemCount> PriceOf(const ShopItems& shopItems, bool full) const;
    // Checks the means (opening the bank or the missing-resources window) and spends them.
    bool Pay(const ShopItems& shopItems, bool full);
    void CompletePurchase(const ShopItems& shopItems, int areaId, const AdOptions* advert);

    UserData* _user = nullptr;
    std::map<int, AreaItems> _items;
    std::map<int, int> _dropedItems;
    bool _dirtyLog = false;
    std::map<int, int> _changedItems;
    std::map<std::string, std::vector<std::weak_ptr<UserMapObjectCote>>> _coteSlotsUseOrder;
    AliveGuard _alive;
};
