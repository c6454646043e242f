#pragma once
// A rival in the PvP contest room.

#include "Network/Queries/ServerObjects/PvP/OrderCount.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerPvpPlayerOrder {
    std::optional<int> Score;
    // Above 0: the prize has been taken.
    std::optional<int> GotPrize;
    // Time the rival's airship returns.
    std::optional<int> TimeEnd;
    // The airship's load.
    std::optional<std::vector<OrderCount>> Orders;
    std::optional<ServerUserInfo> Player;
    int Id = 0;
};

ENGINE_JSON_RECORD(ServerPvpPlayerOrder);
