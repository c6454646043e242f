#include "Network/Queries/ServerObjects/Offers/ServerOfferDecor.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferDecor> {
    using T = ServerOfferDecor;
    static constexpr auto Fields = std::make_tuple(
        Field("areas", &T::Areas),
        Field("data", &T::Data));
};

template struct engine::json::RecordCodec<ServerOfferDecor>;
