/*
 * Looks up a rank's reward in the drop catalogue and builds its description from the owning
 * achievement's id, the goal and the time. The JSON mapping leaves out Id and the owner link,
 * which the achievement sets itself.
 */
#include "Static/Achievements/AchievementRank.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Achievements/Achievement.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"
#include "Utils/TextFormatting.h"

namespace {

std::shared_ptr<Drop> CatalogueDrop(int id)
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(id) : nullptr;
}

} // namespace

std::shared_ptr<Drop> AchievementRank::Reward() const
{
    return CatalogueDrop(rewardDrop);
}

std::string AchievementRank::Description() const
{
    auto owner = Achievement();
    // Falls back to 0 when the rank is not tied to an achievement or that one is gone, so the key
    // becomes "achiev_desc_0"; an owner with id 12 gives "achiev_desc_12".
    auto achievementId = owner ? owner->Id : 0;
    return Game::Localize("achiev_desc_" + std::to_string(achievementId),
        {std::to_string(Value), TextFormatting::GetCharNumericTime(Time)});
}

template <>
struct engine::json::Mapping<AchievementRank> {
    using T = AchievementRank;
    static constexpr auto Fields = std::make_tuple(Field("cnt", &T::Value), Field("tm", &T::Time),
        Field("rwrd", &T::rewardDrop), Field("advert", &T::Advert), Field("gpcode", &T::GooglePlayCode),
        Field("gpk", &T::GooglePlayKoef));
};

template struct engine::json::RecordCodec<AchievementRank>;
