#pragma once
// The grill bar ("grillbar").

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarOrders.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerGrillBar {
    std::optional<ServerGrillBarOrders> Orders;
};

template <>
struct engine::json::Mapping<ServerGrillBar> {
    using T = ServerGrillBar;
    static constexpr auto Fields = std::make_tuple(
        Field("orders", &T::Orders));
};
