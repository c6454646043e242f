#pragma once
// The energy storm: an offer shown after the player's energy was taken.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerOfferEnergyStorm : ServerOffer {
    // Energy before the storm.
    std::optional<int> OldEnergy;
    std::optional<int> Percent;
    std::optional<bool> NeedShow;
};

template <>
struct engine::json::Mapping<ServerOfferEnergyStorm> {
    using T = ServerOfferEnergyStorm;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("en", &T::OldEnergy),
            Field("prc", &T::Percent),
            Field("s", &T::NeedShow)));
};
