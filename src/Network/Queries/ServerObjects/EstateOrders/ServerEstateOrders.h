#pragma once
// The player's estate (helicopter) orders ("estate_orders"): the order slots,
// the flights and the active order.

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerEstateOrders {
    // Orders by slot.
    std::optional<engine::json::OrderedMap<int, ServerEstateOrder>> Orders;
    std::optional<std::int64_t> StartTime;
    // Time of the next free flight.
    std::optional<std::int64_t> FreeTime;
    std::optional<int> Score;
    std::optional<int> ScoreNeed;
    std::optional<int> FlightsTotal;
    std::optional<int> FlightsLeft;
    std::optional<ItemCount> Reward;
    // Kind of the active order.
    std::optional<int> OrderType;
    std::optional<ServerEstateOrderData> OrderData;
    // End time of the active order.
    std::optional<int> OrderEtm;
    std::optional<int> OrderCount;
    std::optional<int> OrderScore;
    std::optional<int> OrderProgress;
    // Slot of the active order.
    std::optional<int> ActiveSlot;
};

ENGINE_JSON_RECORD(ServerEstateOrders);
