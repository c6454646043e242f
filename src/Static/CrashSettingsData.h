#pragma once
// "crash_settings.json": which crash reports the logger leaves out.

#include "Static/SkipCrashData.h"

#include "engine/json/Mapper.h"

#include <optional>

struct CrashSettingsData {
    std::optional<SkipCrashData> Skip;
};

template <>
struct engine::json::Mapping<CrashSettingsData> {
    static constexpr auto Fields = std::make_tuple(Field("skip", &CrashSettingsData::Skip));
};
