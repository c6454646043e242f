#pragma once
// What a forest field cell gives and takes when it is cleared.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameForestFieldCellReward {
    // Reward kind.
    std::optional<int> Type;
    std::optional<std::vector<ItemCount>> OutItems;
    std::optional<std::vector<ItemCount>> InItems;
};

ENGINE_JSON_RECORD(ServerMiniGameForestFieldCellReward);
