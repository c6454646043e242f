#pragma once
// One order of the airship fair: the item it asks for and what it pays.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerUserAirshipOrder {
    // Item id ordered.
    int ItemId = 0;
    // Score of the order.
    int Score = 0;
    // Prize items.
    std::optional<std::vector<ItemCount>> Pize;
};

ENGINE_JSON_RECORD(ServerUserAirshipOrder);
