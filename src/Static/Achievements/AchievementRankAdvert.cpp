#include "Static/Achievements/AchievementRankAdvert.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"

std::shared_ptr<Drop> AchievementRankAdvert::Reward() const
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(rewardDrop) : nullptr;
}
