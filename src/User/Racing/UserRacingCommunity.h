#pragma once
// The race record of the player's community as the HUD reads it: the time
// left of its race and whether the player's threshold reward is settled. The
// competitions model gives the real one.

#include <cstdint>

class UserRacingCommunity {
public:
    virtual ~UserRacingCommunity() = default;

    // Seconds to the race's end, never below 0.
    virtual std::int64_t TimeLeft() const = 0;
    // The player is not an active participant or took the threshold reward.
    virtual bool IsThresholdsRewardTaken() const = 0;
};
