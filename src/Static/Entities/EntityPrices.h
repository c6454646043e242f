#pragma once
// The shop offers that sell successive copies of an entity: the offer at index
// k sells it while k copies stand on the map.

#include "engine/json/Mapper.h"

#include <vector>

struct EntityPrices {
    int MaxShopCount = 0;
    std::vector<int> ShopsIds;
};

ENGINE_JSON_RECORD(EntityPrices);
