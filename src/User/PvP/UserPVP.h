#pragma once
// The PvP airship contest of the current player: the contest times and the
// player's entry in the running one. Until the contest subsystem reads the
// player's "fair" and "fair_times", no player has one.

#include <memory>
#include <vector>

class UserPVPOffer;
class UserPVPTime;

class UserPVP {
public:
    // The time running now, else the first still to come; none when all are over.
    std::shared_ptr<UserPVPTime> NextTime() const;

    // None while the player is in no contest.
    std::shared_ptr<UserPVPOffer> Offer;
    std::vector<std::shared_ptr<UserPVPTime>> AllTimes;
};
