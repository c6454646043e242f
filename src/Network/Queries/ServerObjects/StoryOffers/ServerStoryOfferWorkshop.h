#pragma once
// The workshop, the first meta event: numbered tasks.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshopTask.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerStoryOfferWorkshop : ServerOffer {
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerStoryOfferWorkshopTask>> Tasks;
};

template <>
struct engine::json::Mapping<ServerStoryOfferWorkshop> {
    using T = ServerStoryOfferWorkshop;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("task", &T::Tasks)));
};
