#pragma once
// One element of the party submarine's elements file: its ids and its levels,
// each level with the items that reaching it costs and its effect values in
// percent under "sub".

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PartySubmarineElementLevelsModel {
    // The keys carry no meaning; the counts are read in file order.
    std::optional<engine::json::OrderedMap<int, ItemCount>> InIts;
    // Read, but the party level's value comes from Sub.
    std::int32_t Val = 0;
    std::optional<std::vector<std::int32_t>> Sub;
};

ENGINE_JSON_RECORD(PartySubmarineElementLevelsModel);

struct PartySubmarineElementModel {
    std::int32_t Id = 0;
    // "Hull", "Manipulator", "EngineRoom" or "Starter".
    std::string ModelId;
    // Read, but the levels come from Levels.
    std::int32_t Level = 0;
    // Keyed by level number.
    std::optional<engine::json::OrderedMap<int, PartySubmarineElementLevelsModel>> Levels;
};

ENGINE_JSON_RECORD(PartySubmarineElementModel);
