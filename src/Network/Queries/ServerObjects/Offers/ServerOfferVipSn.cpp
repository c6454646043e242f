/*
 * Extends the VIP offer's key table with display order and sales.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferVipSn.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferVipSn> {
    using T = ServerOfferVipSn;
    // The base here is ServerOfferVip, which has no ServerOffer part, so the common offer keys are
    // not in this table.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOfferVip>::Fields,
        std::make_tuple(
            Field("sort", &T::Sort),
            Field("sale", &T::Sale)));
};

template struct engine::json::RecordCodec<ServerOfferVipSn>;
