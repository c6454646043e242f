#pragma once
// A threshold of the treasury pass and its reward.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerEstateBattlePassThreshold {
    // Count needed to reach the threshold.
    int Count = 0;
    std::optional<std::vector<EntityCount>> EntityReward;
    std::optional<std::vector<ItemCount>> ItemsReward;
    // Reward items not shown in advance.
    std::optional<std::vector<ItemCount>> HiddenItemsReward;
    std::string RewardIcon;
    // Replaces the reward's own name.
    std::string OverrideName;
    // Replaces the reward's own description.
    std::string OverrideDesc;
    // Taking the reward leads to the farm.
    bool GoToFarm = false;
};

ENGINE_JSON_RECORD(ServerEstateBattlePassThreshold);
