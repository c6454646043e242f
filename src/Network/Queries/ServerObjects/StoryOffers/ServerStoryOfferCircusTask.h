#pragma once
// One task of the circus: items to hand in on an island and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerStoryOfferCircusTask {
    std::optional<int> EntityId;
    // Items to hand in.
    std::optional<std::vector<ItemCount>> InItems;
    // Story island id.
    std::optional<int> Island;
    std::string Status;
    std::optional<ItemCount> RewardItem;
};

ENGINE_JSON_RECORD(ServerStoryOfferCircusTask);
