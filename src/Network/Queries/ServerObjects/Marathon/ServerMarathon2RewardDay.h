#pragma once
// The present of one day of the weekly marathon.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMarathon2RewardDay {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<std::vector<EntityCount>> Entities;
    // Taken.
    bool Ended = false;
};

template <>
struct engine::json::Mapping<ServerMarathon2RewardDay> {
    using T = ServerMarathon2RewardDay;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("entity", &T::Entities),
        Field("end", &T::Ended));
};
