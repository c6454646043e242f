#pragma once
// A reward of the estate.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerEstateReward {
    std::optional<std::vector<ItemCount>> Items;
    std::optional<int> AdvertId;
};

template <>
struct engine::json::Mapping<ServerEstateReward> {
    using T = ServerEstateReward;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("advert_id", &T::AdvertId));
};
