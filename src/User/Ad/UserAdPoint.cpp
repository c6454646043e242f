#include "User/Ad/UserAdPoint.h"

#include "Core/GameTime.h"
#include "User/Ad/UserPartnersPoint.h"

#include <algorithm>

std::int64_t UserAdPoint::GetTimeLeftToAvailable() const
{
    return std::max<std::int64_t>(0, TimeWhenAvailable - GameTime::Now());
}

bool UserAdPoint::NotAvailableRestriction() const { return GetTimeLeftToAvailable() > 0; }

std::shared_ptr<UserPartnersPoint> UserAdPoint::GetAvailableRewardPartner() const
{
    if (!IsReward()) {
        return nullptr;
    }
    auto found = std::find_if(Partners.begin(), Partners.end(),
        [](const std::shared_ptr<UserPartnersPoint>& partner) { return partner && partner->IsRewardAvailable(); });
    return found == Partners.end() ? nullptr : *found;
}

bool UserAdPoint::IsAvailableReward() const
{
    return IsReward() && !NotAvailableRestriction() && GetAvailableRewardPartner() != nullptr && !IsDirty;
}
