#include "Network/Queries/ServerObjects/Offers/ServerOfferDOGift.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferDOGift> {
    using T = ServerOfferDOGift;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("data", &T::Data),
            Field("gift", &T::Gift),
            Field("s", &T::NeedShow)));
};

template struct engine::json::RecordCodec<ServerOfferDOGift>;
