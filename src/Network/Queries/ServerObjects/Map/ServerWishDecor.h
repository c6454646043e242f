#pragma once
// A wish tree ("wish_tree": area id -> map object id -> tree).

#include "Network/Queries/ServerObjects/Map/WishDecorBox.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerWishDecor {
    // End of the whole decor.
    std::optional<std::int64_t> EndTime;
    // End of the current gift cycle.
    std::optional<std::int64_t> RestartTime;
    // The boxes by number.
    std::optional<engine::json::OrderedMap<int, WishDecorBox>> Boxes;
    // The key of the box chosen, as text; one that is not a number means none.
    std::optional<std::string> Selected;
};

ENGINE_JSON_RECORD(ServerWishDecor);
