#pragma once
// The restorer of the second estate.

#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorerOrder.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerEstateRestorer {
    std::optional<std::int64_t> Tm;
    // Orders by id.
    std::optional<engine::json::OrderedMap<int, ServerEstateRestorerOrder>> Orders;
};

template <>
struct engine::json::Mapping<ServerEstateRestorer> {
    using T = ServerEstateRestorer;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Tm),
        Field("orders", &T::Orders));
};
