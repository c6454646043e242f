#pragma once
// The race animals (Game.Static.AnimalsData), by id and code.

#include "Static/Racing/AnimalData.h"
#include "Static/StaticCollectionCode.h"

class AnimalsData : public StaticCollectionCode<AnimalData> {
public:
    using StaticCollectionCode<AnimalData>::StaticCollectionCode;

    // Ties every level to its property again; run after every merge, since
    // a merge can move the properties.
    void AfterMerge();
};

template <>
struct MergeMembers<AnimalsData> {
    static constexpr std::string_view Name = "AnimalsData";
    static constexpr auto Members = MergeMembers<StaticCollection<AnimalData>>::Members;
};
