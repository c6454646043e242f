#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferPassThreshold> {
    using T = ServerOfferPassThreshold;
    static constexpr auto Fields = std::make_tuple(
        Field("reward", &T::Items),
        Field("entities", &T::Entities),
        Field("pos", &T::BankPos));
};

template struct engine::json::RecordCodec<ServerOfferPassThreshold>;
