#pragma once
// The roadside market ("rsshop").

#include "Network/Queries/ServerObjects/Market/ServerUserMarketSlot.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserMarket {
    // Number of market slots, numbered from 1.
    std::optional<int> SlotsCount;
    // Slots by slot number.
    std::optional<engine::json::OrderedMap<int, ServerUserMarketSlot>> Slots;
    // Time of the next free advert placement.
    std::optional<int> FreeAdTime;
    // Advert placements available.
    std::optional<int> AdsAvailable;
    // Error code of a purchase from another player's market.
    std::optional<int> Error;
    // Slot of that error.
    std::optional<int> ErrorSlot;
};

ENGINE_JSON_RECORD(ServerUserMarket);
