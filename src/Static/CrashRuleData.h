#pragma once
// One crash text that the logger does not report.

#include "engine/json/Mapper.h"

#include <string>

struct CrashRuleData {
    std::string Rule;
};

ENGINE_JSON_RECORD(CrashRuleData);
