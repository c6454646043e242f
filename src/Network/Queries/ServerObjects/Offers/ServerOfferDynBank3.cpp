/*
 * Maps a bank offer with a choice of items: the base offer keys come first, then its own four.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferDynBank3.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferDynBank3> {
    using T = ServerOfferDynBank3;
    // "select" lists items, while "selected" lists plain ints.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("entity", &T::Reward),
            Field("select", &T::Select),
            Field("selected", &T::Selected)));
};

template struct engine::json::RecordCodec<ServerOfferDynBank3>;
