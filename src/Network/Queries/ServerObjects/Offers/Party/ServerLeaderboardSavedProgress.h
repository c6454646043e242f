#pragma once
// A room player's progress as the leaderboard window last showed it.

#include "engine/json/Mapper.h"

#include <cstdint>

struct ServerLeaderboardSavedProgress {
    // The key the entry arrives under.
    std::int32_t UserId = 0;
    std::int32_t Progress = 0;
    std::int64_t ProgressTime = 0;
};

ENGINE_JSON_RECORD(ServerLeaderboardSavedProgress);
