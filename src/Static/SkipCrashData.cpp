/*
 * Maps the crash rules to the JSON key "data" and instantiates the record's codec.
 */
#include "Static/SkipCrashData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<SkipCrashData> {
    static constexpr auto Fields = std::make_tuple(Field("data", &SkipCrashData::Data));
};

template struct engine::json::RecordCodec<SkipCrashData>;
