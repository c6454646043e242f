#include "Static/Achievements/Achievement.h"

#include "Game.h"
#include "Static/Achievements/AchievementGroups.h"
#include "Static/StaticData.h"

void Achievement::OnDeserialized()
{
    for (auto& [id, rank] : Ranks) {
        rank.Id = id;
    }
}

void Achievement::AfterMerge()
{
    auto self = weak_from_this();
    for (auto& [id, rank] : Ranks) {
        rank.SetAchievement(self);
    }
}

std::shared_ptr<AchievementGroup> Achievement::Group() const
{
    return Game::Static && Game::Static->AchievementGroups ? Game::Static->AchievementGroups->Get(group) : nullptr;
}
