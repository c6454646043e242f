#pragma once
// The slots of the grill bar.

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerGrillBarOrders {
    // Slots by index.
    std::optional<engine::json::OrderedMap<int, ServerGrillBarSlot>> Slots;
};

ENGINE_JSON_RECORD(ServerGrillBarOrders);
