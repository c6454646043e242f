#pragma once
// "crash_settings.json": which crash reports the logger leaves out.

#include "Static/SkipCrashData.h"

#include "engine/json/Mapper.h"

#include <optional>

struct CrashSettingsData {
    std::optional<SkipCrashData> Skip;
};

ENGINE_JSON_RECORD(CrashSettingsData);
