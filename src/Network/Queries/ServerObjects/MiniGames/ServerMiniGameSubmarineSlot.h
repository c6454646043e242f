#pragma once
// A production slot of the submarine run and of the forest field.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerMiniGameSubmarineSlot {
    std::optional<int> Tm;
    // End time of the contract.
    std::optional<std::int64_t> ContrTm;
    std::optional<int> Speedup;
    std::optional<std::vector<ItemCount>> InItems;
    std::optional<std::vector<ItemCount>> OutItems;
};

ENGINE_JSON_RECORD(ServerMiniGameSubmarineSlot);
