/*
 * Reads a contest order's id and its number of deliveries, the latter under the short key "cnt".
 */
#include "Network/Queries/ServerObjects/PvP/OrderCount.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<OrderCount> {
    using T = OrderCount;
    static constexpr auto Fields = std::make_tuple(
        Field("order_id", &T::OrderId),
        Field("cnt", &T::Count));
};

template struct engine::json::RecordCodec<OrderCount>;
