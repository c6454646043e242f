#pragma once
// One rank of an achievement: the goal, its reward and the advert bonus. Its
// id is its key in the achievement's ranks; the achievement ties its ranks to
// itself after every load.

#include "Static/Achievements/AchievementRankAdvert.h"
#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Achievement;
class Drop;

class AchievementRank {
public:
    // None when the catalogue lacks the drop.
    std::shared_ptr<Drop> Reward() const;
    // The achievement's text with the goal and the time.
    std::string Description() const;
    std::shared_ptr<::Achievement> Achievement() const { return _achievement.lock(); }
    void SetAchievement(std::weak_ptr<::Achievement> achievement) { _achievement = std::move(achievement); }

    int Value = 0;
    // Seconds, shown in the description.
    std::int64_t Time = 0;
    int rewardDrop = 0;
    std::optional<AchievementRankAdvert> Advert;
    std::string GooglePlayCode;
    std::string GooglePlayKoef;
    int Id = 0;

private:
    std::weak_ptr<::Achievement> _achievement;
};

ENGINE_JSON_RECORD(AchievementRank);

template <>
struct MergeMembers<AchievementRank> {
    using T = AchievementRank;
    static constexpr std::string_view Name = "AchievementRank";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Value", &T::Value, MergeType::REWRITE),
        ParamDecorator("Time", &T::Time, MergeType::REWRITE),
        ParamDecorator("rewardDrop", &T::rewardDrop, MergeType::REWRITE),
        ParamDecorator("Advert", &T::Advert, MergeType::REWRITE),
        ParamDecorator("GooglePlayCode", &T::GooglePlayCode, MergeType::REWRITE),
        ParamDecorator("GooglePlayKoef", &T::GooglePlayKoef, MergeType::REWRITE),
        ParamDecorator("Id", &T::Id, MergeType::REWRITE));
};
