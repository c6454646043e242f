/*
 * Maps one estate order slot to and from JSON and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateOrder> {
    using T = ServerEstateOrder;
    // The key stm is a start and time a duration, not an end: 1000 and 600 mean 1600. Despite its
    // plural key, buy_items holds a single price.
    static constexpr auto Fields = std::make_tuple(
        Field("advert_id", &T::AdvertId),
        Field("cnt", &T::Cnt),
        Field("score", &T::Score),
        Field("type", &T::Type),
        Field("stm", &T::Stm),
        Field("time", &T::Time),
        Field("buy_advert_id", &T::BuyAdvertId),
        Field("buy_pos", &T::BuyPos),
        Field("buy_cnt", &T::BuyCnt),
        Field("speed_up", &T::SpeedUp),
        Field("data", &T::Data),
        Field("buy_items", &T::BuyItems));
};

template struct engine::json::RecordCodec<ServerEstateOrder>;
