#pragma once
// The reward of a tutorial, larger for watching an advert.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferTutorReward : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<ItemCount>> AdvertReward;
    // Advert point id.
    int AdvertId = 0;
};

template <>
struct engine::json::Mapping<ServerOfferTutorReward> {
    using T = ServerOfferTutorReward;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Reward),
            Field("advert_rits", &T::AdvertReward),
            Field("advert_id", &T::AdvertId)));
};
