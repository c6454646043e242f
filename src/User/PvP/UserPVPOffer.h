#pragma once
// The player's entry in the PvP airship contest, as far as the airship hangar
// reads it: when the player's airship is back, when the contest ends and
// whether its prize was taken. The contest subsystem fills it from the
// player's "fair" record.

#include <cstdint>
#include <memory>

class UserPVPPlayer;

class UserPVPOffer {
public:
    // Seconds before the current player's airship is back, never below 0.
    std::int64_t AirshipTimeLeft() const;
    // Seconds before the contest ends, never below 0.
    std::int64_t TimeLeft() const;
    bool isGotPrize() const { return GotPrize; }
    // The current player's record; none until the contest lists the player.
    std::shared_ptr<UserPVPPlayer> CurrentPlayer() const { return Current; }

    // Sent as "pvp_type" by the contest's commands.
    int Type = 0;
    std::int64_t AirshipTimeEnd = 0;
    std::int64_t EndTime = 0;
    bool GotPrize = false;
    std::shared_ptr<UserPVPPlayer> Current;
};
