#pragma once
// The player's own place on one rating page ("rating", keyed by page).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerRatingData {
    // Current place.
    std::optional<int> Rank;
    std::optional<int> Score;
    // Place in the last period.
    std::optional<int> RankOld;
    std::optional<int> ScoreOld;
};

ENGINE_JSON_RECORD(ServerRatingData);
