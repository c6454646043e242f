#include "Static/Racing/RacingLeague.h"

#include "Game.h"

#include <algorithm>
#include <cstddef>

void RacingLeague::OnDeserialized()
{
    for (auto& set : Thresholds) {
        int index = 0;
        for (auto& threshold : set.All) {
            threshold.Index = ++index;
            threshold.Lid = Id;
        }
    }
}

const RacingThresholds* RacingLeague::GetThresholdsByUsersCount(int count) const
{
    auto position = static_cast<std::size_t>(std::clamp(count, 1, MAX_THRESHOLD_SETS) - 1);
    return position < Thresholds.size() ? &Thresholds[position] : nullptr;
}

std::string RacingLeague::Name() const
{
    return Game::Localize("community_rewards_league" + std::to_string(Id) + "_name");
}
