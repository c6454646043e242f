#pragma once
// The current player's inventory: how many of each catalogue item the player
// holds, per area, each count observable. Local changes happen at once; the
// server's next answer sets the counts it lists. Counts are never clamped: a
// removal beyond what is held leaves a negative count until the server
// corrects it. Items still flying to their counter (the reward drop
// animation) are taken off their count while in flight and given back on
// landing; "real" counts add them again.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <vector>

class Item;
class UserData;

class UserItems {
public:
    using Count = engine::ReactiveProperty<int>;
    using AreaItems = std::map<int, std::shared_ptr<Count>>;
    using ServerCounts = engine::json::OrderedMap<int, int>;
    using ServerAreaCounts = engine::json::OrderedMap<int, ServerCounts>;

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
    // The farm's count, plus the area's own for an area other than 0 and 1.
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

    // The area's counts, created empty when missing.
    AreaItems& GetAreaItems(int areaId);
    // The observable count of the item in its area on the map shown, created with 0.
    std::shared_ptr<Count> GetReactiveProperty(const Item& item);
    int Money1() const;
    int Money2() const;
    int Exp() const;
    // The farmer-pass tokens held on the farm.
    int FPTokens() const;
    // The current farmer pass's free car orders; 0 without a current pass.
    int FPFreeCarCount() const;
    // The current farmer pass's free train orders; 0 without a current pass.
    int FPFreeTrainCount() const;

    void AddItems(const Item& item, int count, int areaId);
    // Each entry in its area; entries the catalogue lacks (entities among them) are skipped.
    void AddItems(const std::vector<ItemCount>& items, int areaId);
    // The same in the area of the map shown.
    void AddItems(const std::vector<ItemCount>& items);
    void RemoveItems(const Item& item, int count, int areaId);
    void RemoveItems(const std::vector<ItemCount>& items, int areaId);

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

    // Run at the end of every load: the storage-upgrade and pen-slot purchase
    // tickets are checked here once those purchases exist; until then there is
    // nothing to check.
    virtual void CheckBuildTickets() {}

    engine::Event<const ItemCount&> OnDropStartEvent;
    engine::Event<const ItemCount&> OnDropFinishEvent;
    // The last item in flight has landed.
    engine::Event<> OnAllDropFinishEvent;
    // Some count was set.
    engine::Event<> Updated;
    // One count was set: the item and its new count.
    engine::Event<const ItemCount&> UpdateItem;

private:
    UserData* Owner() const;
    // The value left after a level-up that `value` completes, else `value`.
    int ApplyLevelUp(const Item& item, int value);
    void Store(int areaId, int itemId, int value);
    template <class Counts>
    void SetAll(const Counts& data, int areaId);

    UserData* _user = nullptr;
    std::map<int, AreaItems> _items;
    std::map<int, int> _dropedItems;
};
