/*
 * Holds a reward whose two parts are independently optional, so either may be absent.
 */
#pragma once
// A reward of the estate.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerEstateReward {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<int> AdvertId;
};

ENGINE_JSON_RECORD(ServerEstateReward);
