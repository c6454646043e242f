/*
 * Reads one crash rule from JSON, taking its text from the key "rule".
 */
#include "Static/CrashRuleData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<CrashRuleData> {
    static constexpr auto Fields = std::make_tuple(Field("rule", &CrashRuleData::Rule));
};

template struct engine::json::RecordCodec<CrashRuleData>;
