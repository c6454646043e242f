#pragma once
// The achievements (Game.Static.Achievements), by id and code.

#include "Static/Achievements/Achievement.h"
#include "Static/StaticCollectionCode.h"

class Achievements : public StaticCollectionCode<Achievement> {
public:
    using StaticCollectionCode<Achievement>::StaticCollectionCode;

    // Ties the ranks of every achievement to it again: a merge brings in rank
    // records that do not know their achievement yet.
    void AfterMerge();
};

template <>
struct MergeMembers<Achievements> {
    static constexpr std::string_view Name = "Achievements";
    static constexpr auto Members = MergeMembers<StaticCollection<Achievement>>::Members;
};
