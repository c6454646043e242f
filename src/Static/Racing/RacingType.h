#pragma once
// One property of a race animal (one per sport), with its levels; its id is
// its 1-based place in the animal's list.

#include "Static/Racing/AnimalLevel.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include <string>
#include <vector>

class RacingType {
public:
    // Ties every level to this property and numbers them from 1.
    void UpdateLevelsData();
    void AfterMerge() { UpdateLevelsData(); }

    // Ids count from 1; none past the last level.
    const AnimalLevel* GetLevelById(int id) const;
    // None without levels.
    const AnimalLevel* MaxLevel() const;
    std::string Name() const;

    int PropertyId = 0;
    std::vector<AnimalLevel> Levels;
};

ENGINE_JSON_RECORD(RacingType);

template <>
struct MergeMembers<RacingType> {
    using T = RacingType;
    static constexpr std::string_view Name = "RacingType";
    static constexpr auto Members = std::make_tuple(ParamDecorator("PropertyId", &T::PropertyId, MergeType::REWRITE),
        ParamDecorator("Levels", &T::Levels, MergeType::UPDATE));
};
