/*
 * Maps the teletype advert's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferTeletype.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTeletype> {
    using T = ServerOfferTeletype;
    // Three keys differ by a letter or two: "rits" is what the player receives, "oits" the old
    // price, "its" the current one.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("rits", &T::Rits),
            Field("oits", &T::Oits),
            Field("its", &T::Its),
            Field("sale", &T::Sale),
            Field("img", &T::Animal),
            Field("pos", &T::Position)));
};

template struct engine::json::RecordCodec<ServerOfferTeletype>;
