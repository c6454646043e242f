/*
 * Maps the energy offer: the base offer keys, then the bank positions keyed by int and the islands
 * flag, kept as a number.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergy.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferEnergy> {
    using T = ServerOfferEnergy;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("island_only", &T::IslandOnly)));
};

template struct engine::json::RecordCodec<ServerOfferEnergy>;
