#pragma once
// One stage of the farmer pass: the tokens it needs and its reward.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerOfferFarmPassStage {
    std::optional<int> needTokens;
    // Stage kind.
    std::string Type;
    // Above 0 when taken.
    std::optional<int> End;
    std::optional<ItemCount> Items;
    // Reward entity id.
    std::optional<int> EntityId;
    // 1 for a premium stage.
    std::optional<int> Premium;
};

ENGINE_JSON_RECORD(ServerOfferFarmPassStage);
