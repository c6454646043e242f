#pragma once
// The room's standings as the leaderboard window last showed them, so that it
// can show how the places moved since. Entries are merged, never removed.

#include "Network/Queries/ServerObjects/Offers/Party/ServerLeaderboardSavedProgress.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <vector>

class PartyLeaderboardSavedProgress {
public:
    using Entries = engine::json::OrderedMap<std::int32_t, std::shared_ptr<ServerLeaderboardSavedProgress>>;

    // Held entries take the received progress and time; new ones are added.
    void Update(const Entries& leaderboardSavedProgressByUserId);
    // In the room board's order.
    std::vector<std::shared_ptr<ServerLeaderboardSavedProgress>> SortedLeaderboardSavedProgressPlayers() const;

    Entries LeaderboardSavedProgressByUserId;
};
