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

template <>
struct engine::json::Mapping<ServerRatingData> {
    using T = ServerRatingData;
    static constexpr auto Fields = std::make_tuple(
        Field("rank", &T::Rank),
        Field("score", &T::Score),
        Field("rank_old", &T::RankOld),
        Field("score_old", &T::ScoreOld));
};
