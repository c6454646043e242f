/*
 * Binds the key slots to a map by slot index, so indexes need not be contiguous.
 */
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarOrders.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerGrillBarOrders> {
    using T = ServerGrillBarOrders;
    static constexpr auto Fields = std::make_tuple(
        Field("slots", &T::Slots));
};

template struct engine::json::RecordCodec<ServerGrillBarOrders>;
