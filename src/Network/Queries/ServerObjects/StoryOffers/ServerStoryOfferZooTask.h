#pragma once
// One task of the zoo event: items to hand in for an animal of a type.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerStoryOfferZooTask {
    struct OfferData {
        std::optional<int> AnimalTypeId;
    };

    std::optional<int> EntityId;
    // Items to hand in.
    std::optional<std::vector<ItemCount>> InItems;
    // Story island id.
    std::optional<int> Island;
    std::optional<OfferData> Data;
    std::string Status;
    std::optional<ItemCount> Reward;
};

ENGINE_JSON_RECORD(ServerStoryOfferZooTask::OfferData);

ENGINE_JSON_RECORD(ServerStoryOfferZooTask);
