/*
 * Adds the bomb offer's two keys to those of ServerOffer and compiles the codec for the combined
 * table.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferTNT.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTNT> {
    using T = ServerOfferTNT;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("general", &T::General),
            Field("stm", &T::TimeStart)));
};

template struct engine::json::RecordCodec<ServerOfferTNT>;
