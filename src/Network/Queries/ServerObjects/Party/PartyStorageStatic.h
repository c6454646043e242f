#pragma once
// One level of the party storage ("party_store_levels.json"): its capacity and
// the items paid to reach it.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <vector>

struct PartyStorageStatic {
    std::int32_t Id = 0;
    std::int32_t Capacity = 0;
    std::vector<ItemCount> NeedItems;
};

ENGINE_JSON_RECORD(PartyStorageStatic);
