#pragma once
// The delivery car ("scar").

#include "Network/Queries/ServerObjects/Orders/ServerDeliveryItem.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerDelivery {
    std::optional<int> SaleTimeEnd;
    // End of the delivery.
    std::optional<int> TimeEnd;
    // End of the rest before the next delivery.
    std::optional<int> TimeRest;
    // Catalogue item that the delivery brings.
    std::optional<int> DeliveryItemId;
    // Deliveries bought.
    std::optional<int> BoughtCount;
    // The delivery's offers.
    std::optional<std::vector<ServerDeliveryItem>> DeliveredItems;
};

ENGINE_JSON_RECORD(ServerDelivery);
