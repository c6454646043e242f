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

template <>
struct engine::json::Mapping<ServerUserAchievement> {
    using T = ServerUserAchievement;
    static constexpr auto Fields = std::make_tuple(
        Field("p", &T::Rank),
        Field("v", &T::Value),
        Field("tm", &T::Time),
        Field("s", &T::RankStates));
};
