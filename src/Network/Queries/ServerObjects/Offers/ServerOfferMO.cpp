#include "Network/Queries/ServerObjects/Offers/ServerOfferMO.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferMO> {
    using T = ServerOfferMO;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("icons", &T::Icons),
            Field("rits", &T::RewardItems),
            Field("sale", &T::Sale),
            Field("sale_key", &T::SaleKey),
            Field("s", &T::Bought),
            Field("rtm", &T::RewardTm)));
};

template struct engine::json::RecordCodec<ServerOfferMO>;
