#pragma once
// The race record of the player's community as the HUD reads it: the time
// left of its race and whether the player's threshold reward is settled. The
// competitions model gives the real one.

#include <cstdint>
#include <memory>
#include <string>

class RacingParticipant;

class UserRacingCommunity {
public:
    virtual ~UserRacingCommunity() = default;

    // Seconds to the race's end, never below 0.
    virtual std::int64_t TimeLeft() const = 0;
    // The player is not an active participant or took the threshold reward.
    virtual bool IsThresholdsRewardTaken() const = 0;
    // The participant of that uid, or none.
    virtual std::shared_ptr<RacingParticipant> GetUser(const std::string& /*uid*/) const { return nullptr; }
};
