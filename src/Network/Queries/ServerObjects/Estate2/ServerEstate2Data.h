#pragma once
// The second estate ("estate2"): postman order, treasury pass and restorer.

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEstate2Data {
    // The postman order.
    std::optional<::ServerEstate2Order> ServerEstate2Order;
    // The treasury pass with its thresholds. Kept as sent until its record
    // is built.
    engine::json::Value Battlepass;
    std::optional<ServerEstateRestorer> EstateRestorer;
};

template <>
struct engine::json::Mapping<ServerEstate2Data> {
    using T = ServerEstate2Data;
    static constexpr auto Fields = std::make_tuple(
        Field("orders", &T::ServerEstate2Order),
        Field("battlepass", &T::Battlepass).OmitDefault(),
        Field("restorer", &T::EstateRestorer));
};
