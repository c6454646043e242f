#pragma once
// A reward of the race.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerRaceReward {
    // Above 0: taken.
    std::optional<int> End;
    std::optional<std::vector<ItemCount>> Items;
};

template <>
struct engine::json::Mapping<ServerRaceReward> {
    using T = ServerRaceReward;
    static constexpr auto Fields = std::make_tuple(
        Field("end", &T::End),
        Field("its", &T::Items));
};
