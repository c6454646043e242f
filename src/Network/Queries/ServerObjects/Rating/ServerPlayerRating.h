#pragma once
// One place of a rating.

#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerPlayerRating {
    std::optional<int> Score;
    // Usually only its "info".
    std::optional<ServerUser> User;
};

ENGINE_JSON_RECORD(ServerPlayerRating);
