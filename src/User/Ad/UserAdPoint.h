#pragma once
// One advert point of the player: its kind, when it is available again, the
// views left and the partners that may serve it, in the server's order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UserPartnersPoint;

class UserAdPoint {
public:
    virtual ~UserAdPoint() = default;

    // Seconds of game time until the point is available again, never below 0.
    std::int64_t GetTimeLeftToAvailable() const;
    // The point is still waiting for its time.
    virtual bool NotAvailableRestriction() const;
    bool IsReward() const { return AdvertType == "reward"; }
    // The first partner with a rewarded advert ready; none for a point of another kind.
    std::shared_ptr<UserPartnersPoint> GetAvailableRewardPartner() const;
    // A reward point, not waiting, with a partner ready, and not just used.
    bool IsAvailableReward() const;

    int Id = 0;
    // "reward", "interstitial", "offerwall", "banner" or "nbanner".
    std::string AdvertType;
    // Server seconds.
    std::int64_t TimeWhenAvailable = 0;
    std::vector<std::shared_ptr<UserPartnersPoint>> Partners;
    // Views left.
    int Count = 0;
    // Views per period.
    int Max = 0;
    // An advert of this point has completed and no point record has arrived since.
    bool IsDirty = false;
};
