#pragma once
// One place of a mini-game rating.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerMiniGameRatingPlayer {
    ServerUserRef User;
    std::optional<int> Score;
};

ENGINE_JSON_RECORD(ServerMiniGameRatingPlayer);
