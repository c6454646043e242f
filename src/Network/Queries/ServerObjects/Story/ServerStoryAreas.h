#pragma once
// The story islands under their own key, as a record of their own.

#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryAreas {
    // Chapter id -> (area id -> island).
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerStoryIsland>>> areas;
};

ENGINE_JSON_RECORD(ServerStoryAreas);
