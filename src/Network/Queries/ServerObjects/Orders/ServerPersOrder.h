#pragma once
// A character order ("gordr", keyed by order id).

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerPersOrder {
    // The character's source id.
    std::optional<int> Source;
    std::optional<std::vector<ItemCount>> NeedItems;
    std::optional<std::vector<ItemCount>> Reward;
    // Time at which the order is ready.
    std::optional<int> Time;
    std::optional<int> AdvertId;
    std::optional<ServerAdReward> AdvertReward;
};

ENGINE_JSON_RECORD(ServerPersOrder);
