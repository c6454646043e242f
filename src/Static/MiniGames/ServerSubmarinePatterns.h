#pragma once
// The pattern presets of the party submarine: per pattern id, the item types
// of the pattern with the cells each type takes, for the middle ("regular")
// and the bottom row.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

struct ServerSubmarinePatterns {
    using Pattern = engine::json::OrderedMap<std::string, std::vector<std::vector<int>>>;

    engine::json::OrderedMap<int, Pattern> regularPatterns;
    engine::json::OrderedMap<int, Pattern> bottomPatterns;
};

ENGINE_JSON_RECORD(ServerSubmarinePatterns);
