#include "Network/Queries/ServerObjects/Offers/ServerOfferBPB.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBPB> {
    using T = ServerOfferBPB;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("icons", &T::Icons),
            Field("rits", &T::RewardItems),
            Field("s", &T::Bought)));
};

template struct engine::json::RecordCodec<ServerOfferBPB>;
