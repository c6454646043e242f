#pragma once
// The race rewards of a community.

#include "Network/Queries/ServerObjects/Racing/ServerRaceReward.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerRacesRewards {
    // Reward for the result.
    std::optional<ServerRaceReward> ResultReward;
    // Rewards of the thresholds, in order.
    std::optional<std::vector<ServerRaceReward>> ThresholdsReward;
};

ENGINE_JSON_RECORD(ServerRacesRewards);
