#pragma once
// One advert point of the player: its kind, when it is available again, the
// views left and the partners that may serve it, in the server's order. The
// kind is fixed by the point's first record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UserPartnersPoint;
struct ServerAd;

class UserAdPoint : public std::enable_shared_from_this<UserAdPoint> {
public:
    virtual ~UserAdPoint() = default;

    // "tm", the partners when listed, "cnt" and "max"; the used mark is cleared.
    virtual void Update(const ServerAd& record);
    // The point is still waiting for its time.
    virtual bool NotAvailableRestriction() const;

    // Seconds of game time until the point is available again, never below 0.
    std::int64_t GetTimeLeftToAvailable() const;
    bool IsReward() const { return AdvertType == "reward"; }
    bool IsInterstitial() const { return AdvertType == "interstitial"; }
    bool IsOfferwall() const { return AdvertType == "offerwall"; }
    bool IsBanner() const { return AdvertType == "banner"; }
    bool IsNativeBanner() const { return AdvertType == "nbanner"; }

    // The first partner ready for the point's kind; none for a point of another kind.
    std::shared_ptr<UserPartnersPoint> GetAvailableRewardPartner() const;
    std::shared_ptr<UserPartnersPoint> GetAvailableInterstitialPartner() const;
    std::shared_ptr<UserPartnersPoint> GetAvailableOfferwallPartner() const;
    std::shared_ptr<UserPartnersPoint> GetAvailableBannerPartner() const;
    std::shared_ptr<UserPartnersPoint> GetAvailableNativeBannerPartner() const;

    // A reward point, not waiting, with a partner ready, and not just used.
    bool IsAvailableReward() const;
    bool IsAvailableInterstitial() const;
    bool IsAvailableBanner() const;
    bool IsAvailableNativeBanner() const;
    // The views left as the player sees them: one fewer while just used.
    int VisibleCount() const;
    void SetDirty() { IsDirty = true; }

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

private:
    template <class Test>
    std::shared_ptr<UserPartnersPoint> FirstPartner(bool ofKind, Test test) const;
};
