#pragma once
// One buff that a building's skin gives: a percent or a value, of a kind, for
// one item or for the building as a whole.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <string>
#include <string_view>

struct SkinBuff {
    static constexpr std::string_view TYPE_ITEM = "item";
    static constexpr std::string_view TYPE_SPEED = "speed";
    static constexpr std::string_view TYPE_SCORE = "score";
    static constexpr std::string_view TYPE_TIME = "tm";

    std::string Type;
    float Percent = 0;
    float Value = 0;
    int ItemId = 0;
};

ENGINE_JSON_RECORD(SkinBuff);

template <>
struct MergeMembers<SkinBuff> {
    using T = SkinBuff;
    static constexpr auto Members = std::make_tuple(ParamDecorator("Type", &T::Type, MergeType::REWRITE),
        ParamDecorator("Percent", &T::Percent, MergeType::REWRITE), ParamDecorator("Value", &T::Value, MergeType::REWRITE),
        ParamDecorator("ItemId", &T::ItemId, MergeType::REWRITE));
};
