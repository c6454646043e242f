#pragma once
// One week of the weekly marathon.

#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardDay.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerMarathon2RewardWeek {
    // First day of the week.
    std::optional<int> StartDay;
    // By day.
    std::optional<engine::json::OrderedMap<int, ServerMarathon2RewardDay>> DaysData;
};

ENGINE_JSON_RECORD(ServerMarathon2RewardWeek);
