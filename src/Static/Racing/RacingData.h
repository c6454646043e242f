/*
 * A static collection that adds no behaviour of its own: its constructors are inherited, and
 * merging works on the base collection's members.
 */
#pragma once
// The racing leagues (Game.Static.RacingData), by id and code.

#include "Static/Racing/RacingLeague.h"
#include "Static/StaticCollectionCode.h"

class RacingData : public StaticCollectionCode<RacingLeague> {
public:
    using StaticCollectionCode<RacingLeague>::StaticCollectionCode;
};

template <>
struct MergeMembers<RacingData> {
    static constexpr std::string_view Name = "RacingData";
    static constexpr auto Members = MergeMembers<StaticCollection<RacingLeague>>::Members;
};
