#pragma once
// A group of achievements ("achiev_groups.json"): the building given as its
// prize and its own ranks by progress. Initialised when its catalogue is built,
// so the entities must be loaded before.

#include "Static/Achievements/AchievementGroupRank.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <vector>

class Achievement;
class Entity;

class AchievementGroup : public StaticCollectionItemCode {
public:
    // Finds the prize building and gives each rank its key as id.
    void StaticInitialization();

    // The rank of that id, else the one with the highest id; none without ranks.
    const AchievementGroupRank* GetRankById(int id) const;
    // The count of the rank with the highest id; 0 without ranks.
    int MaxProgress() const;
    // A new list of the catalogue's achievements of this group, in catalogue order.
    std::vector<std::shared_ptr<::Achievement>> All() const;

    engine::json::OrderedMap<int, AchievementGroupRank> Ranks;
    int entityId = 0;
    // None when the catalogue lacks the building.
    std::shared_ptr<::Entity> Entity;

private:
    const AchievementGroupRank* HighestRank() const;
};

ENGINE_JSON_RECORD(AchievementGroup);

// The ranks merge entry by entry, so a newer file's ranks reach the groups
// that others already hold.
template <>
struct MergeMembers<AchievementGroup> {
    using T = AchievementGroup;
    static constexpr std::string_view Name = "AchievementGroup";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("Ranks", &T::Ranks, MergeType::UPDATE),
            ParamDecorator("entityId", &T::entityId, MergeType::REWRITE),
            ParamDecorator("Entity", &T::Entity, MergeType::REWRITE)));
};
