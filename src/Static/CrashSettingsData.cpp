/*
 * Reads the crash settings from JSON, with the optional part under "skip".
 */
#include "Static/CrashSettingsData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<CrashSettingsData> {
    static constexpr auto Fields = std::make_tuple(Field("skip", &CrashSettingsData::Skip));
};

template struct engine::json::RecordCodec<CrashSettingsData>;
