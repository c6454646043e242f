/*
 * Merges received standings into the held ones by user id and lists them by rank on request. Held
 * entries are objects of their own, filled by value, so later changes to a received entry do not
 * reach them.
 */
#include "User/Offers/Party/PartyLeaderboardSavedProgress.h"

#include "User/Offers/Party/PartyBoardOrder.h"

#include <algorithm>
#include <optional>

void PartyLeaderboardSavedProgress::Update(const Entries& leaderboardSavedProgressByUserId)
{
    for (const auto& [userId, received] : leaderboardSavedProgressByUserId) {
        // An unknown user gets a null slot here, filled just below, so no held entry stays null
        // for the sort. A null received entry keeps the progress already held.
        auto& held = LeaderboardSavedProgressByUserId[userId];
        if (held == nullptr) {
            held = std::make_shared<ServerLeaderboardSavedProgress>();
        }
        if (received != nullptr) {
            held->Progress = received->Progress;
            held->ProgressTime = received->ProgressTime;
        }
        held->UserId = userId;
    }
}

std::vector<std::shared_ptr<ServerLeaderboardSavedProgress>>
PartyLeaderboardSavedProgress::SortedLeaderboardSavedProgressPlayers() const
{
    std::vector<std::shared_ptr<ServerLeaderboardSavedProgress>> players;
    for (const auto& [userId, entry] : LeaderboardSavedProgressByUserId) {
        players.push_back(entry);
    }
    // Players whom the ranking does not separate stay in the map's order.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return PartyBoardRanksAbove(std::optional(a->Progress), std::optional(a->ProgressTime),
            std::optional(b->Progress), std::optional(b->ProgressTime));
    });
    return players;
}
