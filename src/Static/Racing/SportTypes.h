/*
 * Declares the collection of SportType records; it inherits its constructors and merges by the
 * member table of StaticCollection, not one of StaticCollectionCode.
 */
#pragma once
// The racing sports (Game.Static.SportTypes), by id and code.

#include "Static/Racing/SportType.h"
#include "Static/StaticCollectionCode.h"

class SportTypes : public StaticCollectionCode<SportType> {
public:
    using StaticCollectionCode<SportType>::StaticCollectionCode;
};

template <>
struct MergeMembers<SportTypes> {
    static constexpr std::string_view Name = "SportTypes";
    static constexpr auto Members = MergeMembers<StaticCollection<SportType>>::Members;
};
