/*
 * Maps the offer pass: the base offer keys, the window kind, and the open steps under the general
 * key "data".
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferPass.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferPass> {
    using T = ServerOfferPass;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(Field("win_type", &T::WindowType), Field("data", &T::Tresholds)));
};

template struct engine::json::RecordCodec<ServerOfferPass>;
