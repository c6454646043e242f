#pragma once
// One estate (helicopter) order slot: what it asks, its timing and how it can
// be bought or sped up.

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEstateOrder {
    // Advert point id.
    std::optional<int> AdvertId;
    std::optional<int> Cnt;
    // Score of the order.
    std::optional<int> Score;
    // Order kind.
    std::optional<int> Type;
    // Start time.
    std::optional<int> Stm;
    // Duration.
    std::optional<int> Time;
    // Advert point of buying the order.
    std::optional<int> BuyAdvertId;
    // Bank position of buying the order.
    std::optional<int> BuyPos;
    std::optional<int> BuyCnt;
    // Price of speeding up.
    std::optional<ItemCount> SpeedUp;
    std::optional<ServerEstateOrderData> Data;
    // Price of buying the order.
    std::optional<ItemCount> BuyItems;
};

ENGINE_JSON_RECORD(ServerEstateOrder);
