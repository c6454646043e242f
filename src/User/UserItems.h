#pragma once
// The current player's inventory: how many of each catalogue item the player
// holds, per area, each count observable. For now it holds the counts and
// answers them; spending, gaining and the in-flight counts of the reward drop
// animation come with the rest of the player's model.

#include "engine/core/Reactive.h"

#include <map>
#include <memory>

class Item;

class UserItems {
public:
    using Count = engine::ReactiveProperty<int>;

    virtual ~UserItems() = default;

    // Story items count in the given area, every other item on the farm (area 1).
    static int SmartGetArea(const Item& item, int areaId);

    // The stored count, 0 when none is stored. Nothing is in flight yet, so
    // `real` adds nothing.
    int GetCount(int itemId, bool real, int areaId) const;
    // The observable count of the item in its area on the farm, created with 0.
    std::shared_ptr<Count> GetReactiveProperty(const Item& item);
    // Sets each listed count in the area; false for no map. Observers of a
    // count keep their subscription.
    bool Update(const std::map<int, int>* data, int areaId);

    // Run at the end of every load: the storage-upgrade and pen-slot purchase
    // tickets are checked here once those purchases exist; until then there is
    // nothing to check.
    virtual void CheckBuildTickets() {}

private:
    std::shared_ptr<Count>& Slot(int areaId, int itemId);

    std::map<int, std::map<int, std::shared_ptr<Count>>> _items;
};
