#pragma once
// The slots of the grill bar.

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerGrillBarOrders {
    // Slots by index.
    std::optional<engine::json::OrderedMap<int, ServerGrillBarSlot>> Slots;
};

template <>
struct engine::json::Mapping<ServerGrillBarOrders> {
    using T = ServerGrillBarOrders;
    static constexpr auto Fields = std::make_tuple(
        Field("slots", &T::Slots));
};
