#pragma once
// The submarine run's event ("submarine" of the global section).

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"

#include "engine/json/Mapper.h"

#include <string_view>

struct ServerSubmarine : ServerMiniGame {
    std::string_view DataType() const override { return "submarine"; }
};

ENGINE_JSON_RECORD(ServerSubmarine);
