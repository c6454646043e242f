/*
 * Prepares a league once it is read and picks its threshold set by the number of participants.
 * OnDeserialized needs Id and Thresholds filled first, since it copies the Id into each threshold.
 */
#include "Static/Racing/RacingLeague.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

#include <algorithm>
#include <cstddef>

void RacingLeague::OnDeserialized()
{
    for (auto& set : Thresholds) {
        // Restarts for each set, so the first threshold of every set gets Index 1.
        int index = 0;
        for (auto& threshold : set.All) {
            threshold.Index = ++index;
            threshold.Lid = Id;
        }
    }
}

const RacingThresholds* RacingLeague::GetThresholdsByUsersCount(int count) const
{
    // Clamping before the subtraction keeps the position from going negative: a count of 0 gives
    // position 0, 5 gives 4, and 45 gives 29.
    auto position = static_cast<std::size_t>(std::clamp(count, 1, MAX_THRESHOLD_SETS) - 1);
    return position < Thresholds.size() ? &Thresholds[position] : nullptr;
}

std::string RacingLeague::Name() const
{
    return Game::Localize("community_rewards_league" + std::to_string(Id) + "_name");
}

template <>
struct engine::json::Mapping<RacingLeague> {
    using T = RacingLeague;
    // The cooldown's key begins with a Cyrillic es (U+0441), as the server writes it.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("max_cmmnts", &T::MaxCommunitiesCount), Field("max_tasks", &T::MaxTascsCount),
            Field("max_user_tasks", &T::TaskCountForUser), Field("members", &T::MaxMembers),
            Field("task_money2", &T::AdditionSlotPrice), Field("\xD1\x81ooldown", &T::CooldownTime),
            Field("money2", &T::CooldownForcePrice), Field("gen_money2", &T::MixForcePrice),
            Field("thresholds", &T::Thresholds)));
};

template struct engine::json::RecordCodec<RacingLeague>;
