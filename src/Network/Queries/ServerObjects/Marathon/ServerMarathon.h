#pragma once
// The daily marathon ("mrthn").

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMarathon {
    // Time of the next day.
    std::optional<int> NextDay;
    // Current day.
    std::optional<int> Day;
    // Reward of each day, in day order.
    std::optional<std::vector<std::vector<ItemCount>>> Reward;
    // Whether the reward of each day was taken.
    std::optional<std::vector<bool>> RewardReceived;
};

template <>
struct engine::json::Mapping<ServerMarathon> {
    using T = ServerMarathon;
    static constexpr auto Fields = std::make_tuple(
        Field("next_day", &T::NextDay),
        Field("day", &T::Day),
        Field("rwrd", &T::Reward),
        Field("end", &T::RewardReceived));
};
