/*
 * Builds the reward track from the player's server record and answers queries about it. Update
 * merges free and premium parts into shared steps through GetOrAdd, then sorts All by id. The
 * score queries walk All in that order and stop early, so they count on NeedScore rising with the
 * id. Whether a step is due is left to the step itself, which reads the pass flag kept here.
 */
#include "User/MiniGames/MiniGameThresholds.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Static/Bank/UserBank.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/UserData.h"

#include <algorithm>

void MiniGameThresholds::Update(const ServerMiniGamePlayer* player)
{
    if (player == nullptr) {
        return;
    }
    if (player->PrmPos) {
        // A position id that cannot be looked up, for example before the user's bank exists,
        // clears the old position.
        PremiumPos = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*player->PrmPos)
                                                                           : nullptr;
    }
    if (player->IsPremiumBought) {
        IsPremiumBought = *player->IsPremiumBought > 0;
        // Raised on every "prm", changed or not: the windows refresh on it.
        GlobalMiniGames::TriggerEventOnPassPremiumBought(CurrentMiniGame != nullptr ? CurrentMiniGame->Offer() : nullptr);
    }
    if (player->Thresholds) {
        for (const auto& [id, part] : *player->Thresholds) {
            // Both maps are keyed by step id, so the free and premium parts of one id land in the
            // same object, and steps the record does not name stay as they were.
            GetOrAdd(id)->Update(&part, nullptr);
        }
    }
    if (player->PremiumThresholds) {
        for (const auto& [id, part] : *player->PremiumThresholds) {
            GetOrAdd(id)->Update(nullptr, &part);
        }
    }
    // GetOrAdd appends new steps at the end: a track of 1, 3 that gains 2 stands as 1, 3, 2 until
    // this sort. Only the pointers move, so steps held elsewhere remain the same objects.
    std::stable_sort(All.begin(), All.end(), [](const ThresholdPtr& a, const ThresholdPtr& b) { return a->Id < b->Id; });
}

MiniGameThresholds::ThresholdPtr MiniGameThresholds::GetOrAdd(int id)
{
    if (auto found = GetById(id)) {
        return found;
    }
    return All.emplace_back(std::make_shared<MiniGameThreshold>(id, CurrentMiniGame));
}

MiniGameThresholds::ThresholdPtr MiniGameThresholds::GetById(int id) const
{
    // A plain search that needs no order, because Update calls it through GetOrAdd before All is
    // sorted again.
    const auto found = std::find_if(All.begin(), All.end(), [id](const ThresholdPtr& step) { return step->Id == id; });
    return found != All.end() ? *found : nullptr;
}

std::vector<MiniGameThresholds::ThresholdPtr> MiniGameThresholds::AllFree() const
{
    std::vector<ThresholdPtr> result;
    std::copy_if(All.begin(), All.end(), std::back_inserter(result),
        [](const ThresholdPtr& step) { return step->HaveFreeReward(); });
    return result;
}

std::vector<MiniGameThresholds::ThresholdPtr> MiniGameThresholds::GetNeedOpenThresholds(bool checkPremiumBought) const
{
    std::vector<ThresholdPtr> result;
    std::copy_if(All.begin(), All.end(), std::back_inserter(result),
        [checkPremiumBought](const ThresholdPtr& step) { return step->NeedToOpen(checkPremiumBought); });
    return result;
}

bool MiniGameThresholds::AnyNeedOpen(bool checkPremiumBought) const
{
    return std::any_of(
        All.begin(), All.end(), [checkPremiumBought](const ThresholdPtr& step) { return step->NeedToOpen(checkPremiumBought); });
}

bool MiniGameThresholds::IsNoFreeThresholdsGet() const
{
    // The score plays no part: an untaken free reward on a step not yet reached also makes this
    // false. Steps without a free reward are passed over.
    return std::none_of(
        All.begin(), All.end(), [](const ThresholdPtr& step) { return step->HaveFreeReward() && !step->EndFree; });
}

bool MiniGameThresholds::HaveScoreToOpenPremiumReward() const
{
    return std::any_of(All.begin(), All.end(),
        [](const ThresholdPtr& step) { return step->NeedToOpen(false) && step->HavePremiumReward(); });
}

// The result has exactly two entries, either of which may be null. With steps at 10, 20 and 30, a
// count of 20 gives {10, 20}, 5 gives {null, 10} and 35 gives {30, null}.
std::vector<MiniGameThresholds::ThresholdPtr> MiniGameThresholds::GetThresholdsNear(int tokensCount) const
{
    ThresholdPtr below;
    for (const auto& step : All) {
        if (step->NeedScore >= tokensCount) {
            return {below, step};
        }
        below = step;
    }
    return {below, nullptr};
}

std::vector<MiniGameThresholds::ThresholdPtr> MiniGameThresholds::GetThresholdsFromCountToCount(int from, int to) const
{
    std::vector<ThresholdPtr> result;
    for (const auto& step : All) {
        // The lower bound is left out so that adjoining ranges do not report a step twice: with
        // steps at 10, 20 and 30, going from 10 to 30 gives 20 and 30.
        if (step->NeedScore > from && step->NeedScore <= to) {
            result.push_back(step);
        }
        if (step->NeedScore > to) {
            break;
        }
    }
    return result;
}

MiniGameThresholds::ThresholdPtr MiniGameThresholds::GetFirstShowedThreshold() const
{
    // Looks at the taken flag alone, so a step without a free reward is also found while its flag
    // is unset. Null means that the track is empty or each step's flag is set.
    const auto found = std::find_if(All.begin(), All.end(), [](const ThresholdPtr& step) { return !step->EndFree; });
    return found != All.end() ? *found : nullptr;
}
