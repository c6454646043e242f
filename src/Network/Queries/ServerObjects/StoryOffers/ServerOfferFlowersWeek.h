#pragma once
// One week of the flower event: its days and the week's reward.

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferFlowersDay.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOfferFlowersWeek {
    // End of the week.
    std::optional<int> End;
    // Days by number.
    std::optional<engine::json::OrderedMap<int, ServerOfferFlowersDay>> Days;
    std::optional<std::vector<ItemCount>> Reward;
    // Kind of the week's reward.
    std::optional<std::string> Mode;
    // Reward entity ids, separated by ":".
    std::optional<std::string> EntityId;
    // Entity that must be built.
    std::optional<int> NeedBuildEntityId;
    std::optional<ItemCount> SpeedUpPrice;
    std::optional<std::int64_t> Stm;
};

ENGINE_JSON_RECORD(ServerOfferFlowersWeek);
