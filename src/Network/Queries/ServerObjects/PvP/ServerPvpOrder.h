#pragma once
// One order of the PvP contest room.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerPvpOrder {
    // Catalogue item of the order.
    int Item = 0;
    // Score per delivery.
    std::optional<int> Score;
    std::optional<std::vector<ItemCount>> Prize;
};

ENGINE_JSON_RECORD(ServerPvpOrder);
