#pragma once
// The race tasks in play in a community.

#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"
#include "Network/Queries/ServerObjects/Racing/ServerRacesRewards.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerCommunityActiveTasks {
    std::string LeagueId;
    // Above 0: the league result has been counted.
    std::optional<int> IsCounted;
    // Extra task slots bought.
    std::optional<int> AdditionalSlotCount;
    std::optional<ServerRacesRewards> Rewards;
    // The tasks in play by uid.
    std::optional<engine::json::OrderedMap<std::string, std::vector<ServerRaceTask>>> Data;
};

ENGINE_JSON_RECORD(ServerCommunityActiveTasks);
