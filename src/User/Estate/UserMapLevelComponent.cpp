#include "User/Estate/UserMapLevelComponent.h"

#include <algorithm>

int UserMapLevelComponent::GetLastOpenedRegion() const
{
    const int last = LockedRegions.empty() ? MaxRegionToUnlock : *LockedRegions.begin() - 1;
    return std::max(0, last);
}
