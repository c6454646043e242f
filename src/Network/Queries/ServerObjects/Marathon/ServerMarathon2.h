#pragma once
// The weekly marathon ("mrthn2").

#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardWeek.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerMarathon2 {
    // Current day.
    std::optional<int> Day;
    // Time of the next day.
    std::optional<std::int64_t> NextDay;
    // The day presents by week number.
    std::optional<engine::json::OrderedMap<int, ServerMarathon2RewardWeek>> DaysReward;
    // The week rewards by week number.
    std::optional<engine::json::OrderedMap<int, ServerMarathon2RewardWeek>> WeekReward;
    // Carried, not read by the client.
    std::optional<std::int64_t> TimeZone;
};

ENGINE_JSON_RECORD(ServerMarathon2);
