#pragma once
// The player's payment statistics ("stats").

#include "engine/json/Mapper.h"

#include <optional>

struct ServerUserStats {
    // Payment weight in US dollars.
    std::optional<int> WeightUSD;
    // Number of payments.
    std::optional<int> PayCount;
};

ENGINE_JSON_RECORD(ServerUserStats);
