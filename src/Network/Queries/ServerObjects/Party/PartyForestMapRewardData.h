#pragma once
// What a party forest cell gives, and what a troll there asks for first.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct PartyForestMapRewardData {
    // Reward kind; 0 is none.
    std::optional<int> Type;
    std::optional<std::vector<ItemCount>> OutItems;
    // A troll's wish.
    std::optional<std::vector<ItemCount>> InItems;
};

ENGINE_JSON_RECORD(PartyForestMapRewardData);
