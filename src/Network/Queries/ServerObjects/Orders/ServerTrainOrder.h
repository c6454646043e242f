#pragma once
// One box of a train wagon.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerTrainOrder {
    // What the box asks for.
    std::optional<ItemCount> NeedItem;
    std::optional<std::vector<ItemCount>> Reward;
    // The box is filled.
    std::optional<bool> Complete;
};

ENGINE_JSON_RECORD(ServerTrainOrder);
