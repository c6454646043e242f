#pragma once
// One slot of a roadside market.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"
#include "Static/Items/ItemCountPrice.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserMarketSlot {
    // The goods on sale with their price; absent: an empty slot.
    std::optional<ItemCountPrice> Item;
    // End of the slot's advert promotion; absent: none.
    std::optional<int> AdTime;
    // The buyer, once the goods are sold.
    ServerUserRef BoughtUser;
};

ENGINE_JSON_RECORD(ServerUserMarketSlot);
