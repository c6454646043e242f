#pragma once
// The expedition ("expdtn").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerExpedition {
    // The player's expedition animals.
    std::optional<engine::json::OrderedMap<int, int>> Animals;
    // Catalogue zoo animal in production.
    std::optional<int> Production;
    // End of that production.
    std::optional<int> ProductionTime;
    // Rewards already taken.
    std::optional<engine::json::OrderedMap<int, int>> GotedRewardsIds;
    std::optional<engine::json::OrderedMap<int, int>> DailyRewards;
    std::optional<engine::json::OrderedMap<int, int>> UnlockAviaries;
    // Number of slots; -1 (absent) leaves the known count unchanged.
    int SlotsCount = -1;
};

ENGINE_JSON_RECORD(ServerExpedition);
