#pragma once
// One score threshold of a league: its score, its 1-based place in its set
// and its league, the last two set once the league is read.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct RacingThreshold {
    int Count = 0;
    int Index = 0;
    int Lid = 0;
};

ENGINE_JSON_RECORD(RacingThreshold);

template <>
struct MergeMembers<RacingThreshold> {
    using T = RacingThreshold;
    static constexpr std::string_view Name = "RacingThreshold";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Count", &T::Count, MergeType::REWRITE),
        ParamDecorator("Index", &T::Index, MergeType::REWRITE), ParamDecorator("Lid", &T::Lid, MergeType::REWRITE));
};
