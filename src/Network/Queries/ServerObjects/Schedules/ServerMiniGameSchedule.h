/*
 * Adds the mini-game fields to a plain schedule, whose virtual destructor lets one be deleted
 * through a ServerSchedule pointer.
 */
#pragma once
// The time window of a mini-game event.

#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerMiniGameSchedule : ServerSchedule {
    std::string GameType;
    std::string Game;
    std::optional<bool> Available;
    std::optional<int> InitLevel;
};

ENGINE_JSON_RECORD(ServerMiniGameSchedule);
