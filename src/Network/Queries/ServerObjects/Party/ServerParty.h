#pragma once
// The party event's schedules ("story_action" of the global section).

#include "Network/Queries/ServerObjects/Schedules/ServerMiniGameSchedule.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerParty {
    // Schedules by id.
    std::optional<engine::json::OrderedMap<int, ServerMiniGameSchedule>> Schedules;
};

ENGINE_JSON_RECORD(ServerParty);
