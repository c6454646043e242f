#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber2.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBomber2> {
    using T = ServerOfferBomber2;
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::Bomber),
        Field("xy", &T::BomberPos),
        Field("rits", &T::PrizeItems),
        Field("stp", &T::Step));
};

template struct engine::json::RecordCodec<ServerOfferBomber2>;
