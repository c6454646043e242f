#pragma once
// A score threshold of a mini-game and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameThreshold {
    std::optional<std::vector<ItemCount>> Items;
    // Score needed.
    std::optional<int> Count;
    // Reward entity id.
    std::optional<int> EntityId;
    // Above 0 when taken.
    std::optional<int> End;
};

ENGINE_JSON_RECORD(ServerMiniGameThreshold);
