#pragma once
// One crash text that the logger does not report.

#include "engine/json/Mapper.h"

#include <string>

struct CrashRuleData {
    std::string Rule;
};

template <>
struct engine::json::Mapping<CrashRuleData> {
    static constexpr auto Fields = std::make_tuple(Field("rule", &CrashRuleData::Rule));
};
