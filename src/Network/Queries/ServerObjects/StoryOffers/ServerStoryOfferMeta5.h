#pragma once
// The fifth meta event: numbered tasks and a final reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5Task.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferMeta5 : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferMeta5Task>> Tasks;
    std::optional<ItemCount> Reward;
};

template <>
struct engine::json::Mapping<ServerStoryOfferMeta5> {
    using T = ServerStoryOfferMeta5;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};
