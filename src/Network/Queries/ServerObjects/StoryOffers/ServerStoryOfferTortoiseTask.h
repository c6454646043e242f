#pragma once
// One task of the tortoise event: an island to pass and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerStoryOfferTortoiseTask {
    // Story island id.
    std::optional<int> Island;
    std::optional<int> RewardEntityID;
    std::optional<ItemCount> RewardItem;
    std::string Status;
};

ENGINE_JSON_RECORD(ServerStoryOfferTortoiseTask);
