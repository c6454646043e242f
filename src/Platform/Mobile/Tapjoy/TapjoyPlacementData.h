#pragma once
// One offer-wall placement the server names: its name at the offer wall and the catalogue item it stands for.

#include "engine/json/Mapper.h"

#include <string>

struct TapjoyPlacementData {
    std::string Placement;
    int ItemId = 0;
};

ENGINE_JSON_RECORD(TapjoyPlacementData);
