#pragma once
// One racing sport ("race_types.json"); its code names the animals' animations.

#include "Static/StaticCollectionItemCode.h"

class SportType : public StaticCollectionItemCode {};

ENGINE_JSON_RECORD(SportType);

template <>
struct MergeMembers<SportType> {
    static constexpr std::string_view Name = "SportType";
    static constexpr auto Members = MergeMembers<StaticCollectionItemCode>::Members;
};
