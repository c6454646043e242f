#pragma once
// The PvP contest room (global "fair").

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOrder.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpPlayerOrder.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerPvpOffer {
    // Room id.
    std::string Id;
    // Push channel of the room.
    std::optional<ServerChannel> Channel;
    std::optional<int> PlayersCount;
    std::optional<std::vector<ServerPvpOrder>> Orders;
    std::optional<std::vector<ServerPvpPlayerOrder>> Players;
};

ENGINE_JSON_RECORD(ServerPvpOffer);
