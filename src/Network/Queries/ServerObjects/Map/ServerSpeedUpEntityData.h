#pragma once
// A speed-up house of the home map ("suh", keyed by its map object id).

#include "engine/json/Mapper.h"

#include <optional>

struct ServerSpeedUpEntityData {
    // Most items the house holds.
    std::optional<int> Tonnage;
    // Speed-up time.
    std::optional<int> Acceleration;
    // Seconds to charge one item.
    std::optional<int> Repair;
    // Time at which the house is full.
    std::optional<int> TimeFull;
};

ENGINE_JSON_RECORD(ServerSpeedUpEntityData);
