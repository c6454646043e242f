#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyItems3.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBuyItems3> {
    using T = ServerOfferBuyItems3;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOfferOfFewBankItems>::Fields,
        std::make_tuple(Field("panels", &T::Panels)));
};

template struct engine::json::RecordCodec<ServerOfferBuyItems3>;
