#pragma once
// One player of an airship fair: score, deliveries, airship and progress.

#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerUserAirshipPlayer {
    std::optional<ServerUserInfo> Info;
    std::optional<int> Alarm;
    std::optional<int> Score;
    // Above 0 when the prize was taken.
    std::optional<int> GotPrize;
    // Time the airship returns.
    std::optional<std::int64_t> AirshipTimeEnd;
    // Item id -> count delivered.
    std::optional<engine::json::OrderedMap<int, int>> G;
    std::optional<int> CurProgress;
    // Progress needed.
    std::optional<int> MaxProgress;
    std::optional<ItemCount> Reward;
    std::optional<int> Rank;
};

ENGINE_JSON_RECORD(ServerUserAirshipPlayer);
