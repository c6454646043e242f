#pragma once
// The ratings (global "ratings"); every map is keyed by rating page, then by place.

#include "Network/Queries/ServerObjects/Rating/ServerPlayerRating.h"
#include "Network/Queries/ServerObjects/Rating/ServerRatingAllData.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerRating {
    // Last period's top three per page.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerPlayerRating>>> Winners;
    // Period data per page.
    std::optional<engine::json::OrderedMap<int, ServerRatingAllData>> Data;
    // Current top three per page, with scores.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerPlayerRating>>> Leaders;
    // The places shown in the list of each page.
    std::optional<engine::json::OrderedMap<int, engine::json::OrderedMap<int, ServerPlayerRating>>> List;
};

ENGINE_JSON_RECORD(ServerRating);
