#pragma once
// One trade advert of the teletype.

#include "Network/Queries/ServerObjects/User/ServerUserRef.h"
#include "Static/Items/ItemCountPrice.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerTeletypeItem {
    // Goods offered.
    std::optional<ItemCountPrice> SellItem;
    // The seller.
    ServerUserRef User;
};

ENGINE_JSON_RECORD(ServerTeletypeItem);
