/*
 * Keeps an advert point's time, counts and partners from server records and picks the partner to
 * show for each kind of advert. The partner getters hand their kind check and partner test to
 * FirstPartner, so null means either that the point is of another kind or that no partner is
 * ready. The IsAvailable methods build on these getters and add the time restriction or the dirty
 * flag for some kinds.
 */
#include "User/Ad/UserAdPoint.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "User/Ad/UserPartnersPoint.h"

#include <algorithm>

void UserAdPoint::Update(const ServerAd& record)
{
    if (record.Time) {
        TimeWhenAvailable = *record.Time;
    }
    // A list that is present, even an empty one, replaces the old partners; an absent one leaves
    // them.
    if (record.Partners) {
        Partners.clear();
        for (const ServerAdPartner& partner : *record.Partners) {
            Partners.push_back(UserPartnersPoint::Of(partner, *this));
        }
    }
    // Fields absent from the record keep their values, so a partial record is enough.
    Count = record.Count.value_or(Count);
    Max = record.Max.value_or(Max);
    IsDirty = false;
}

std::int64_t UserAdPoint::GetTimeLeftToAvailable() const
{
    // Available at 1000, this gives 10 at time 990 and 0 at 1005, never a negative number.
    return std::max<std::int64_t>(0, TimeWhenAvailable - GameTime::Now());
}

bool UserAdPoint::NotAvailableRestriction() const { return GetTimeLeftToAvailable() > 0; }

// Takes the test as a pointer to a member function of the partner. List order is the priority: the
// first partner that passes wins, and null entries are skipped.
template <class Test>
std::shared_ptr<UserPartnersPoint> UserAdPoint::FirstPartner(bool ofKind, Test test) const
{
    if (!ofKind) {
        return nullptr;
    }
    auto found = std::find_if(Partners.begin(), Partners.end(),
        [&test](const std::shared_ptr<UserPartnersPoint>& partner) { return partner && ((*partner).*test)(); });
    return found == Partners.end() ? nullptr : *found;
}

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableRewardPartner() const
{
    return FirstPartner(IsReward(), &UserPartnersPoint::IsRewardAvailable);
}

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableInterstitialPartner() const
{
    return FirstPartner(IsInterstitial(), &UserPartnersPoint::IsInterstitialAvailable);
}

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableOfferwallPartner() const
{
    return FirstPartner(IsOfferwall(), &UserPartnersPoint::IsOfferwallAvailable);
}

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableBannerPartner() const
{
    return FirstPartner(IsBanner(), &UserPartnersPoint::IsBannerPossible);
}

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableNativeBannerPartner() const
{
    return FirstPartner(IsNativeBanner(), &UserPartnersPoint::IsNativeBannerPosible);
}

bool UserAdPoint::IsAvailableReward() const
{
    // The restriction is virtual, so a cinema point with tickets can pass here before its time has
    // come.
    return IsReward() && !NotAvailableRestriction() && GetAvailableRewardPartner() != nullptr && !IsDirty;
}

bool UserAdPoint::IsAvailableInterstitial() const
{
    return IsInterstitial() && !NotAvailableRestriction() && GetAvailableInterstitialPartner() != nullptr;
}

// Banners are not held back by the waiting time.
bool UserAdPoint::IsAvailableBanner() const { return IsBanner() && GetAvailableBannerPartner() != nullptr && !IsDirty; }

bool UserAdPoint::IsAvailableNativeBanner() const
{
    return IsNativeBanner() && GetAvailableNativeBannerPartner() != nullptr;
}

// While the point is dirty one view is taken off: a Count of 3 shows 2, and 0 stays 0.
int UserAdPoint::VisibleCount() const { return std::max(0, IsDirty ? Count - 1 : Count); }
