#pragma once
// The zoo, the second meta event: numbered tasks and a final reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZooTask.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferZoo : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferZooTask>> Tasks;
    std::optional<ItemCount> Reward;
};

template <>
struct engine::json::Mapping<ServerStoryOfferZoo> {
    using T = ServerStoryOfferZoo;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("task", &T::Tasks),
            Field("reward", &T::Reward)));
};
