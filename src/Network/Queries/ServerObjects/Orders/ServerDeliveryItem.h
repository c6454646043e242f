#pragma once
// One offer of the delivery car.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerDeliveryItem {
    std::optional<ItemCount> Price;
    int Count = 0;
};

template <>
struct engine::json::Mapping<ServerDeliveryItem> {
    using T = ServerDeliveryItem;
    static constexpr auto Fields = std::make_tuple(
        Field("price", &T::Price),
        Field("cnt", &T::Count));
};
