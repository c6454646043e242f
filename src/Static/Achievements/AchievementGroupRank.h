#pragma once
// One rank of an achievement group: the progress it needs. Its id is its key
// in the group's ranks.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

struct AchievementGroupRank {
    int Count = 0;
    int Id = 0;
};

ENGINE_JSON_RECORD(AchievementGroupRank);

template <>
struct MergeMembers<AchievementGroupRank> {
    using T = AchievementGroupRank;
    static constexpr std::string_view Name = "AchievementGroupRank";
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("Count", &T::Count, MergeType::REWRITE), ParamDecorator("Id", &T::Id, MergeType::REWRITE));
};
