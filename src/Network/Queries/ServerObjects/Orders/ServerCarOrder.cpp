/*
 * Maps one car order between its short JSON keys and its members, and compiles the codec.
 */
#include "Network/Queries/ServerObjects/Orders/ServerCarOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerCarOrder> {
    using T = ServerCarOrder;
    // The times are easily confused: "tm" is when the order is ready, "etm" its deadline, and
    // "is_time" only the flag of a limited order.
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::NeedItems),
        Field("rit", &T::PrizeItems),
        Field("src", &T::Source),
        Field("tm", &T::Time),
        Field("type", &T::Type),
        Field("etm", &T::TimeLimit),
        Field("is_time", &T::IsLimitOrder),
        Field("sort", &T::Sort),
        Field("adp_id", &T::AdPoint),
        Field("free", &T::Free));
};

template struct engine::json::RecordCodec<ServerCarOrder>;
