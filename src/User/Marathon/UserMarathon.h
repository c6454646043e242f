#pragma once
// The daily marathon ("mrthn") of eight days: the reward of the day is taken
// through the reward window, twice over when the player watches an advert.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <optional>
#include <vector>

class AdOptions;
struct ServerMarathon;

class UserMarathon {
public:
    static constexpr int MAX_DAYS = 8;

    // Each present field replaces the held one; none changes nothing.
    void Update(const ServerMarathon* record);

    // The reward of CurDay; none without rewards or for a day the list lacks.
    const std::vector<ItemCount>* CurrentRewardItems() const { return GetRewardByDay(CurDay); }
    // None (logged) for a day outside the reward list.
    const std::vector<ItemCount>* GetRewardByDay(int day) const;
    // True without a received list; a day the list lacks counts as received.
    bool WasRewardReceived(int day) const;
    static bool IsSuper(int day) { return day == MAX_DAYS; }
    bool HaveTodayReward() const;

    // The reward window with today's items: taken plainly, or doubled for an advert.
    void ShowRewardScreen();
    // Resolved once: true after the reward of a completed advert, false when the
    // advert closed before it paid (the window then still offers the plain take).
    engine::Promise<bool> ShowAd();
    // Adds today's reward (twice with an advert) and queues "marathon"; the
    // taken flags are the server's to change.
    engine::Promise<void> GetReward(const AdOptions* adOptions);

    int CurDay = 0;
    std::int64_t NextDayTime = 0;
    std::optional<std::vector<std::vector<ItemCount>>> Rewards;
    std::optional<std::vector<bool>> RewardsReceived;

private:
    void AddTodayReward() const;

    AliveGuard _alive;
};
