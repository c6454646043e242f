#include "User/Estate/UserMapLevelComponent.h"

#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"

#include <algorithm>

int UserMapLevelComponent::GetLastOpenedRegion() const
{
    const int last = LockedRegions.empty() ? MaxRegionToUnlock : *LockedRegions.begin() - 1;
    return std::max(0, last);
}

void UserMapLevelComponent::UnlockRegionByAction(int region)
{
    if (LockedRegions.erase(region) == 0 || UserMap() == nullptr) {
        return;
    }
    if (const auto* events = UserMap()->GetUserMapComponent<UserMapEstateEventsComponent>()) {
        events->EstateNewRegion(region);
    }
}
