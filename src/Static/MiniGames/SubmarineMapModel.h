#pragma once
// One map of the submarine's maps file. The pattern lists are ids joined by
// ":"; the weight tables map item types to weights in file order.

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

struct SubmarineMapModel {
    std::int32_t Id = 0;
    std::optional<std::int32_t> Tutor;
    std::optional<std::int32_t> Fuel;
    std::optional<std::string> Seq;
    std::optional<std::string> Patterns;
    std::optional<std::string> BottomPatterns;
    std::optional<engine::json::OrderedMap<std::string, float>> Prob;
    std::optional<engine::json::OrderedMap<std::string, float>> Prob2;
};

ENGINE_JSON_RECORD(SubmarineMapModel);
