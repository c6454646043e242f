#pragma once
// One achievement of the player ("achvs", keyed by achievement id).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserAchievement {
    // Rank reached.
    std::optional<int> Rank;
    // Progress.
    std::optional<int> Value;
    // End of the counting period.
    std::optional<int> Time;
    // Rank id -> state of that rank.
    std::optional<engine::json::OrderedMap<int, int>> RankStates;
};

ENGINE_JSON_RECORD(ServerUserAchievement);
