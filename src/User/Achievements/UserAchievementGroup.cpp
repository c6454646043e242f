/*
 * Builds a group's achievements from the catalogue and ties their prizes to a building. Progress
 * counts the prizes taken, while the current and next group ranks come from the building's level
 * on the farm map, read afresh on each call, and not from that count.
 */
#include "User/Achievements/UserAchievementGroup.h"

#include "Static/Achievements/Achievement.h"
#include "Static/Achievements/AchievementGroup.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

UserAchievementGroup::UserAchievementGroup(std::shared_ptr<AchievementGroup> group, UserData* user)
    : Group(std::move(group)), User(user)
{
    for (const auto& achievement : Group->All()) {
        // Held by pointer because an achievement can't be copied, and so its address stays the
        // same as the vector grows.
        All.push_back(std::make_unique<UserAchievement>(achievement, user));
    }
}

int UserAchievementGroup::Progress() const
{
    int taken = 0;
    for (const auto& achievement : All) {
        taken += achievement->RankGotCount();
    }
    return taken;
}

int UserAchievementGroup::MaxProgress() const { return Group->MaxProgress(); }

const AchievementGroupRank* UserAchievementGroup::CurrentRank() const
{
    const std::optional<int> level = BuildingLevelId();
    // The building's level id doubles as the rank id: at level 2 the current rank is 2 and
    // NextRank looks up 3.
    return level ? Group->GetRankById(*level) : nullptr;
}

const AchievementGroupRank* UserAchievementGroup::NextRank() const
{
    const std::optional<int> level = BuildingLevelId();
    return level ? Group->GetRankById(*level + 1) : nullptr;
}

std::string UserAchievementGroup::Name() const { return Utils::Localize("achiev_grp" + std::to_string(Group->Id)); }

std::optional<int> UserAchievementGroup::BuildingLevelId() const
{
    if (User == nullptr || User->Maps == nullptr || Group->Entity == nullptr) {
        return std::nullopt;
    }
    const auto building = User->Maps->GetMapObjectByEntityModelId(Group->Entity->ModelId, UserMaps::FARM);
    // A missing building and one without a level both give no level, and so neither a current nor
    // a next rank.
    if (building == nullptr || building->Level == nullptr) {
        return std::nullopt;
    }
    return building->Level->Id;
}
