/*
 * Maps the between-screens offer by adding its bank position and reward list to the fields taken
 * from the base offer's mapping.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferInterstitial.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferInterstitial> {
    using T = ServerOfferInterstitial;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("rits", &T::Rits)));
};

template struct engine::json::RecordCodec<ServerOfferInterstitial>;
