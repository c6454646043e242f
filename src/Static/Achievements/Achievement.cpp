/*
 * Completes an achievement after loading: OnDeserialized copies the map keys into the ranks, and
 * AfterMerge gives them their way back to the achievement, which their descriptions need. The
 * group is looked up by id on each call.
 */
#include "Static/Achievements/Achievement.h"

#include "engine/json/RecordCodec.h"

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
    // A weak pointer, because the achievement holds its ranks by value and a shared one would keep
    // it alive forever.
    auto self = weak_from_this();
    for (auto& [id, rank] : Ranks) {
        rank.SetAchievement(self);
    }
}

std::shared_ptr<AchievementGroup> Achievement::Group() const
{
    return Game::Static && Game::Static->AchievementGroups ? Game::Static->AchievementGroups->Get(group) : nullptr;
}

template <>
struct engine::json::Mapping<Achievement> {
    using T = Achievement;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("point", &T::Ranks), Field("type", &T::Type), Field("grp", &T::group),
            Field("advert_id", &T::AdvertId)));
};

template struct engine::json::RecordCodec<Achievement>;
