/*
 * Maps the farmer pass: the base offer keys, then the season's state, its stages and its free
 * orders, both nested maps of records with mappings of their own.
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferFarmPass> {
    using T = ServerOfferFarmPass;
    // "s" is a number here, above 0 once the premium pass is bought, not a show flag.
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("res", &T::ResItem),
            Field("pos", &T::PremiumPos),
            Field("s", &T::PremiumSale),
            Field("stp", &T::Step),
            Field("season", &T::Season),
            Field("top_cnt", &T::TopObjCount),
            Field("grnd_cnt", &T::GroundObjCount),
            Field("stage", &T::Stages),
            Field("p", &T::FreeOrders),
            Field("res_last", &T::Res_last),
            Field("res_need", &T::Res_need),
            Field("init_its", &T::InitItems),
            Field("init_tm", &T::InitTm)));
};

template struct engine::json::RecordCodec<ServerOfferFarmPass>;
