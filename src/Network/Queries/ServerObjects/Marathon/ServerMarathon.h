#pragma once
// The daily marathon ("mrthn").

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerMarathon {
    // Time of the next day.
    std::optional<int> NextDay;
    // Current day.
    std::optional<int> Day;
    // Reward of each day, in day order.
    std::optional<std::vector<std::vector<ItemCount>>> Reward;
    // Whether the reward of each day was taken.
    std::optional<std::vector<bool>> RewardReceived;
};

ENGINE_JSON_RECORD(ServerMarathon);
