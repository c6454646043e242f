#pragma once
// The player's entry in the PvP airship contest ("fair" of the player record).

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerPvpLocalOffer {
    // Contest room; a new id starts a new room and leaves the old room's channel.
    std::string Id;
    // Airship capacity.
    std::optional<int> Capacity;
    std::optional<int> EndTime;
};

ENGINE_JSON_RECORD(ServerPvpLocalOffer);
