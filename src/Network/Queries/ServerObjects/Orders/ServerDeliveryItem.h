#pragma once
// One offer of the delivery car.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerDeliveryItem {
    std::optional<ItemCount> Price;
    int Count = 0;
};

ENGINE_JSON_RECORD(ServerDeliveryItem);
