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

template <>
struct engine::json::Mapping<ServerCommunityActiveTasks> {
    using T = ServerCommunityActiveTasks;
    static constexpr auto Fields = std::make_tuple(
        Field("lid", &T::LeagueId),
        Field("lcalc", &T::IsCounted),
        Field("buy", &T::AdditionalSlotCount),
        Field("rwrd", &T::Rewards),
        Field("data", &T::Data));
};
