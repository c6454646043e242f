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

template <>
struct engine::json::Mapping<ServerMarathon2RewardWeek> {
    using T = ServerMarathon2RewardWeek;
    static constexpr auto Fields = std::make_tuple(
        Field("sday", &T::StartDay),
        Field("data", &T::DaysData));
};
