#pragma once
// The car order board ("cordr2").

#include "Network/Queries/ServerObjects/Orders/ServerCarOrder.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerCarOrders {
    // By order id: a known id updates that order, a new id creates it.
    std::optional<engine::json::OrderedMap<int, ServerCarOrder>> CarOrders;
    // The board's current reward; its arrival ends the wait for it.
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<ItemCount>> ExtraReward;
    std::optional<std::vector<ItemCount>> BonusReward;
    std::optional<int> AdvertId;
};

ENGINE_JSON_RECORD(ServerCarOrders);
