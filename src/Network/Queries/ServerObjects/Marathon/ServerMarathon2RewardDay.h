#pragma once
// The present of one day of the weekly marathon.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMarathon2RewardDay {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    // Taken.
    bool Ended = false;
};

ENGINE_JSON_RECORD(ServerMarathon2RewardDay);
