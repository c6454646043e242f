#pragma once
// An object of a story location's own catalogue. A story building with
// contract slots produces like a farm building, through its production component.

#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/OrderedMap.h"

#include <vector>

class EntityStory : public Entity {
public:
    // The price of the slot with the given number: the first entry of its list; none when not sold.
    std::optional<ItemCount> SlotPrice(int slotId) const;

    // Slots a story building starts with.
    int ContractSlots = 0;
    // By the number the bought slot will have.
    engine::json::OrderedMap<int, std::vector<ItemCount>> SlotPrices;
};

ENGINE_JSON_RECORD(EntityStory);
