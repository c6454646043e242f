#pragma once
// A wish tree ("wish_tree": area id -> map object id -> tree).

#include "Network/Queries/ServerObjects/Map/WishDecorBox.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerWishDecor {
    // End of the current period.
    std::optional<std::int64_t> EndTime;
    // Time at which the next period starts.
    std::optional<std::int64_t> RestartTime;
    // The boxes by number.
    std::optional<engine::json::OrderedMap<int, WishDecorBox>> Boxes;
    // The box chosen.
    std::string Selected;
};

ENGINE_JSON_RECORD(ServerWishDecor);
