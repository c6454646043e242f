#pragma once
// Kind and health of the party forest's cells: server column -> one value per
// row, element 0 being server row 1.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <vector>

struct PartyForestMapData {
    using Columns = engine::json::OrderedMap<int, std::vector<int>>;

    Columns Types;
    Columns Healths;
};

ENGINE_JSON_RECORD(PartyForestMapData);
