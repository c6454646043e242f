#pragma once
// One player's record in the PvP airship contest, as far as the PvP tutorial
// reads it: whether that player's airship waits to be loaded. The contest
// subsystem fills it from the contest's player list.

#include <cstdint>

class UserPVPPlayer {
public:
    // No orders on board and no flight under way.
    bool isAirshipWait() const { return AirshipOrders == 0 && AirshipTimeEnd == 0; }

    int AirshipOrders = 0;
    std::int64_t AirshipTimeEnd = 0;
};
