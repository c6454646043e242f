#pragma once
// The community race (global "reces").

#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Network/Queries/ServerObjects/Racing/ServerRacingCommunity.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerRaces {
    // Race schedules by id.
    std::optional<engine::json::OrderedMap<int, ServerSchedule>> Schedules;
    // Push channel of the race.
    std::optional<ServerChannel> Channel;
    // Competing communities by id.
    std::optional<engine::json::OrderedMap<std::string, ServerRacingCommunity>> Communities;
    std::optional<int> Type;
    std::optional<int> TimeEnd;
};

ENGINE_JSON_RECORD(ServerRaces);
