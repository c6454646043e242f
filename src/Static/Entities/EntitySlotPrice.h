#pragma once
// The price of one extra production slot of an entity level: alternative
// prices, of which a currency is the one shown, and the player level needed.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

class EntitySlotPrice {
public:
    // The first price in a currency, else the first price; none without prices.
    std::optional<ItemCount> Price() const;

    int Id = 0;
    std::vector<ItemCount> Prices;
    int NeedLevel = 0;
};

ENGINE_JSON_RECORD(EntitySlotPrice);
