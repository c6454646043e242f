#pragma once
// The restorer of the second estate.

#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorerOrder.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerEstateRestorer {
    std::optional<std::int64_t> Tm;
    // Orders by id.
    std::optional<engine::json::OrderedMap<int, ServerEstateRestorerOrder>> Orders;
};

ENGINE_JSON_RECORD(ServerEstateRestorer);
