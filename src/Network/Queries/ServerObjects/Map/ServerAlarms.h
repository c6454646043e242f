#pragma once
// Alarm times of the player's maps ("alarms").

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>

struct ServerAlarms {
    // Area id -> alarm time of that map.
    std::optional<engine::json::OrderedMap<int, std::int64_t>> mapAlarmsLongs;
};

ENGINE_JSON_RECORD(ServerAlarms);
