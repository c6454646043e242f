#pragma once
// The estate's level and experience ("estate").

#include "Network/Queries/ServerObjects/Estate/ServerEstateReward.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerEstate {
    std::optional<int> Level;
    // Experience needed for the next level.
    std::optional<int> NeedExp;
    // Item id of the estate's money.
    std::optional<int> MoneyItemId;
    // Item id of the estate's experience.
    std::optional<int> ExpItemId;
    // Experience the current level needed.
    std::optional<int> LastNeedExp;
    // Regions the player has looked at.
    std::optional<std::vector<int>> ViewedRegions;
    std::optional<ServerEstateReward> LevelUpReward;
};

ENGINE_JSON_RECORD(ServerEstate);
