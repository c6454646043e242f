#pragma once
// A number of deliveries of one contest order; also sent as an airship's load.

#include "engine/json/Mapper.h"

struct OrderCount {
    int OrderId = 0;
    int Count = 0;
};

template <>
struct engine::json::Mapping<OrderCount> {
    using T = OrderCount;
    static constexpr auto Fields = std::make_tuple(
        Field("order_id", &T::OrderId),
        Field("cnt", &T::Count));
};
