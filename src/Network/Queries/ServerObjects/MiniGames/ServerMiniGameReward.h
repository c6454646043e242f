#pragma once
// The reward of a place or of a box of a mini-game.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMiniGameReward {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<int> Place;
    // Reward entity id.
    std::optional<int> EntityId;
};

ENGINE_JSON_RECORD(ServerMiniGameReward);
