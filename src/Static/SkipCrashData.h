#pragma once
// The crash texts not to report, by id.

#include "Static/CrashRuleData.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <optional>

struct SkipCrashData {
    std::optional<engine::json::OrderedMap<int, CrashRuleData>> Data;
};

ENGINE_JSON_RECORD(SkipCrashData);
