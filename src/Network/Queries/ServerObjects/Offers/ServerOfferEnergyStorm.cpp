/*
 * Maps the energy storm offer by joining its three keys to those of the base offer.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergyStorm.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferEnergyStorm> {
    using T = ServerOfferEnergyStorm;
    // "en" is the energy before the storm, not the current amount.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("en", &T::OldEnergy),
            Field("prc", &T::Percent),
            Field("s", &T::NeedShow)));
};

template struct engine::json::RecordCodec<ServerOfferEnergyStorm>;
