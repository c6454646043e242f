/*
 * Reads the advert offer of a rank from JSON and resolves its reward by drop id. The lookup runs
 * on each call and gives null while the static data or its drops are not there.
 */
#include "Static/Achievements/AchievementRankAdvert.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/StaticData.h"

std::shared_ptr<Drop> AchievementRankAdvert::Reward() const
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(rewardDrop) : nullptr;
}

template <>
struct engine::json::Mapping<AchievementRankAdvert> {
    using T = AchievementRankAdvert;
    static constexpr auto Fields = std::make_tuple(
        Field("rwrd", &T::rewardDrop), Field("transl_key", &T::TranslKey), Field("transl_args", &T::TranslArgs));
};

template struct engine::json::RecordCodec<AchievementRankAdvert>;
