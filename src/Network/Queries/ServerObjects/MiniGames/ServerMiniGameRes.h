#pragma once
// A result of a mini-game player.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerMiniGameRes {
    std::optional<int> Count;
    std::optional<std::int64_t> Time;
};

ENGINE_JSON_RECORD(ServerMiniGameRes);
