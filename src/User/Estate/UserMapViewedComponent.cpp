#include "User/Estate/UserMapViewedComponent.h"

#include <algorithm>

bool UserMapViewedComponent::IsRegionViewed(std::int32_t region) const
{
    return std::find(_viewedRegions.begin(), _viewedRegions.end(), region) != _viewedRegions.end();
}

void UserMapViewedComponent::SetRegionViewed(std::int32_t region)
{
    if (!IsRegionViewed(region)) {
        _viewedRegions.push_back(region);
    }
}
