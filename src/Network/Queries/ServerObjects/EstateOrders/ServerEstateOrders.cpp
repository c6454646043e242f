/*
 * Maps the whole estate orders record, slots and active order together, and instantiates its
 * codec.
 */
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstateOrders> {
    using T = ServerEstateOrders;
    // The key data holds the map of order slots, while order_data describes the active order. That
    // order's other values lie flat beside it under order_ keys, not in a nested object.
    static constexpr auto Fields = std::make_tuple(
        Field("data", &T::Orders),
        Field("stm", &T::StartTime),
        Field("free_tm", &T::FreeTime),
        Field("score", &T::Score),
        Field("score_need", &T::ScoreNeed),
        Field("flights_total", &T::FlightsTotal),
        Field("flights_left", &T::FlightsLeft),
        Field("reward", &T::Reward),
        Field("order_type", &T::OrderType),
        Field("order_data", &T::OrderData),
        Field("order_etm", &T::OrderEtm),
        Field("order_cnt", &T::OrderCount),
        Field("order_score", &T::OrderScore),
        Field("order_prg", &T::OrderProgress),
        Field("active_slot", &T::ActiveSlot));
};

template struct engine::json::RecordCodec<ServerEstateOrders>;
