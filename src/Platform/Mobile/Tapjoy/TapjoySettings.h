#pragma once
// The player's offer-wall settings ("tapjoy"): the SDK key of this build (empty
// switches the offer wall off), the SDK's logging and the placements to prepare.

#include "Platform/Mobile/Tapjoy/TapjoyPlacementData.h"

#include "engine/json/Mapper.h"

#include <string>
#include <vector>

struct TapjoySettings {
    std::string SdkKey;
    bool Debug = false;
    std::vector<TapjoyPlacementData> Placements;
};

ENGINE_JSON_RECORD(TapjoySettings);
