#pragma once
// The forest field's event ("forest" of the global section).

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"

#include "engine/json/Mapper.h"

#include <string_view>

struct ServerForest : ServerMiniGame {
    std::string_view DataType() const override { return "forest"; }
};

ENGINE_JSON_RECORD(ServerForest);
