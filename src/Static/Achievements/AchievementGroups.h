#pragma once
// The achievement groups (Game.Static.AchievementGroups), by id and code.
// Every group is initialised as the catalogue is built.

#include "Static/Achievements/AchievementGroup.h"
#include "Static/StaticCollectionCode.h"

#include "engine/json/Value.h"

#include <memory>

class AchievementGroups : public StaticCollectionCode<AchievementGroup> {
public:
    AchievementGroups() = default;
    explicit AchievementGroups(std::shared_ptr<Map> all);
    explicit AchievementGroups(const engine::json::Value* tree);

private:
    void InitGroups();
};

template <>
struct MergeMembers<AchievementGroups> {
    static constexpr std::string_view Name = "AchievementGroups";
    static constexpr auto Members = MergeMembers<StaticCollection<AchievementGroup>>::Members;
};
