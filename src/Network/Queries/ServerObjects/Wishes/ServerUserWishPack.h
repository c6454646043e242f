#pragma once
// The wishes of one kind (fruit trees or train) and how often help was asked.

#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerUserWishPack {
    std::optional<std::vector<ServerUserWish>> Data;
    // How often help has been asked for this wish type.
    std::optional<int> Count;
};

ENGINE_JSON_RECORD(ServerUserWishPack);
