#pragma once
// A group of a player's achievements: the prizes taken in it count towards the
// level of the group's building on the player's farm.

#include "User/Achievements/UserAchievement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AchievementGroup;
struct AchievementGroupRank;
class UserData;

class UserAchievementGroup {
public:
    // One achievement per catalogue achievement of the group, in catalogue order.
    UserAchievementGroup(std::shared_ptr<AchievementGroup> group, UserData* user);

    // Prizes taken over the group's achievements.
    int Progress() const;
    int MaxProgress() const;
    // The group rank of the building's level on the farm; none while the building is not there.
    const AchievementGroupRank* CurrentRank() const;
    const AchievementGroupRank* NextRank() const;
    std::string Name() const;

    std::shared_ptr<AchievementGroup> Group;
    std::vector<std::unique_ptr<UserAchievement>> All;
    UserData* User;

private:
    std::optional<int> BuildingLevelId() const;
};
