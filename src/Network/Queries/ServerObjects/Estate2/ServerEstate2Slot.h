#pragma once
// One slot of the postman order.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerEstate2Slot {
    // What the slot asks for.
    std::optional<std::vector<ItemCount>> inItems;
    // What it gives.
    std::optional<std::vector<ItemCount>> outItems;
};

ENGINE_JSON_RECORD(ServerEstate2Slot);
