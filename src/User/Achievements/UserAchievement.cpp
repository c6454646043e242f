/*
 * Keeps one achievement's progress in step with the server's records and picks the rank to show.
 * Ranks are created once from the catalogue, and CurrentRank and the rank getters hand out
 * pointers into that vector, so it must not grow or be reordered afterwards. Update overwrites
 * only the fields a record carries, and the progress, title and description are worked out from
 * the result when asked for.
 */
#include "User/Achievements/UserAchievement.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Static/Achievements/Achievement.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include <algorithm>

namespace {

// The server's current rank never goes past the third.
constexpr int LAST_SERVER_RANK = 3;

} // namespace

UserAchievement::UserAchievement(std::shared_ptr<::Achievement> achievement, UserData* user)
    : Achievement(std::move(achievement)), User(user)
{
    for (const auto& [id, rank] : Achievement->Ranks) {
        Ranks.emplace_back(rank);
    }
    // Taken after the loop, because adding ranks can move the vector's storage and would leave an
    // earlier pointer dangling.
    CurrentRank = Ranks.empty() ? nullptr : &Ranks.front();
}

void UserAchievement::Update(const ServerUserAchievement& record)
{
    if (record.Rank) {
        // A server rank of 5 is looked up as 3. An id the catalogue lacks leaves CurrentRank null,
        // which the progress getters read as 0.
        CurrentRank = GetRankById(std::min(LAST_SERVER_RANK, *record.Rank));
    }
    if (record.Value) {
        CurrentValue = *record.Value;
    }
    if (record.Time) {
        Time = *record.Time;
        // Must follow the Value step: once the time has passed, even a value from this same record
        // is reset to 0. A Time of 0 resets nothing.
        if (Time > 0 && Time < GameTime::Now()) {
            CurrentValue = 0;
        }
    }
    if (record.RankStates) {
        for (const auto& [rankId, state] : *record.RankStates) {
            if (UserAchievementRank* rank = GetRankById(rankId)) {
                rank->State = state;
            }
        }
    }
}

// Capped at the target, so a value of 130 against a target of 100 shows as 100.
int UserAchievement::Progress() const { return CurrentRank != nullptr ? std::min(CurrentValue, CurrentRank->MaxProgress()) : 0; }

int UserAchievement::MaxProgress() const { return CurrentRank != nullptr ? CurrentRank->MaxProgress() : 0; }

UserAchievementRank* UserAchievement::CompleteRank()
{
    // A rank whose prize was already taken has moved on to another state and is passed over.
    const auto found = std::find_if(Ranks.begin(), Ranks.end(),
        [](const UserAchievementRank& rank) { return rank.State == UserAchievementRank::RANK_STATE_COMPLETED; });
    return found != Ranks.end() ? &*found : nullptr;
}

int UserAchievement::RankGotCount() const
{
    return static_cast<int>(std::count_if(Ranks.begin(), Ranks.end(),
        [](const UserAchievementRank& rank) { return rank.State == UserAchievementRank::RANK_STATE_PRIZE_GOT; }));
}

// An achievement without ranks counts as done, since 0 equals 0.
bool UserAchievement::AllDone() const { return RankGotCount() == static_cast<int>(Ranks.size()); }

UserAchievementRank* UserAchievement::GetCurrentUIRank()
{
    if (UserAchievementRank* waiting = CompleteRank()) {
        return waiting;
    }
    if (CurrentRank != nullptr) {
        return CurrentRank;
    }
    return Ranks.empty() ? nullptr : &Ranks.back();
}

UserAchievementRank* UserAchievement::GetRankById(int id)
{
    const auto found =
        std::find_if(Ranks.begin(), Ranks.end(), [id](const UserAchievementRank& rank) { return rank.Rank->Id == id; });
    return found != Ranks.end() ? &*found : nullptr;
}

std::string UserAchievement::Title() const { return Utils::Localize("achiev_" + std::to_string(Achievement->Id)); }

std::string UserAchievement::Desc()
{
    // Uses the rank shown to the player, so a waiting prize keeps its own target and time in the
    // text. Without any rank both numbers are 0.
    const UserAchievementRank* shown = GetCurrentUIRank();
    const int value = shown != nullptr ? shown->Rank->Value : 0;
    const std::int64_t time = shown != nullptr ? shown->Rank->Time : 0;
    return Utils::Localize("achiev_desc_" + std::to_string(Achievement->Id),
        {std::to_string(value), TextFormatting::GetCharNumericTime(time, true, -1, false, false)});
}
