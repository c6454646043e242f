#pragma once
// One element of the submarine's elements file: its ids and its levels, each
// level with the items that reaching it costs and its effect in percent.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

struct SubmarineElementLevelsModel {
    // The keys carry no meaning; the counts are read in file order.
    std::optional<engine::json::OrderedMap<int, ItemCount>> InIts;
    std::int32_t Val = 0;
};

ENGINE_JSON_RECORD(SubmarineElementLevelsModel);

struct SubmarineElementModel {
    std::int32_t Id = 0;
    std::string ModelId;
    // Read, but the levels come from Levels.
    std::int32_t Level = 0;
    // Keyed by level id; an element cannot be built without it.
    std::optional<engine::json::OrderedMap<int, SubmarineElementLevelsModel>> Levels;
};

ENGINE_JSON_RECORD(SubmarineElementModel);
