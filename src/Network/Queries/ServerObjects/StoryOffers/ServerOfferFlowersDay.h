#pragma once
// One day of a flower week: its task, progress and reward.

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferFlowersDay {
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<ServerOfferTaskData> TaskData;
    // Advert point id.
    std::optional<int> AdvertId;
    // Count needed.
    std::optional<int> Count;
    // Task kind.
    std::optional<int> Type;
    std::optional<int> Progress;
    // Above 0 when the day's task is finished.
    std::optional<int> End;
};

ENGINE_JSON_RECORD(ServerOfferFlowersDay);
