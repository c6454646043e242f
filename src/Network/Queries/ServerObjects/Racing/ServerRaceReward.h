#pragma once
// A reward of the race.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerRaceReward {
    // Above 0: taken.
    std::optional<int> End;
    std::optional<std::vector<ItemCount>> Items;
};

ENGINE_JSON_RECORD(ServerRaceReward);
