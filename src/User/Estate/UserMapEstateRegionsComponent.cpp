#include "User/Estate/UserMapEstateRegionsComponent.h"

void UserMapEstateRegionsComponent::AddRegion(int region)
{
    _regions.push_back(std::make_unique<UserMapEstateRegionComponent>(region));
}

std::vector<UserMapEstateRegionComponent*> UserMapEstateRegionsComponent::GetRegions() const
{
    std::vector<UserMapEstateRegionComponent*> regions;
    regions.reserve(_regions.size());
    for (const auto& region : _regions) {
        regions.push_back(region.get());
    }
    return regions;
}
