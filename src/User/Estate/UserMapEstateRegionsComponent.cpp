/*
 * Caches the region points of the map and hands out those that still exist. Regions filters the
 * cache through LiveRegions and calls Gather only when nothing live is left; GetRegion searches
 * that result. The cache is mutable so that these const reads can fill it.
 */
#include "User/Estate/UserMapEstateRegionsComponent.h"

#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"

#include <algorithm>

std::vector<UserMapEstateRegionComponent*> UserMapEstateRegionsComponent::Regions() const
{
    std::vector<UserMapEstateRegionComponent*> regions = LiveRegions();
    // Every gathered point gone counts as no list: the map's points were made again.
    if (regions.empty()) {
        // A map without region points comes through here on each call, so points that appear later
        // are found.
        Gather();
        regions = LiveRegions();
    }
    return regions;
}

std::vector<UserMapEstateRegionComponent*> UserMapEstateRegionsComponent::LiveRegions() const
{
    std::vector<UserMapEstateRegionComponent*> regions;
    regions.reserve(_regions.size());
    for (const RegionPoint& point : _regions) {
        const auto owner = point.Owner.lock();
        // The stored pointer is only compared with the component the object has now, never
        // followed, so one that was removed or replaced drops out. The weak owner is locked first
        // because the object itself may be gone.
        if (owner != nullptr && owner->GetUserMapComponent<UserMapEstateRegionComponent>() == point.Region) {
            regions.push_back(point.Region);
        }
    }
    return regions;
}

void UserMapEstateRegionsComponent::Gather() const
{
    _regions.clear();
    const ::UserMap* map = UserMap();
    if (map == nullptr) {
        return;
    }
    for (const auto& object : map->GetAllMapObjectsList<UserMapObjectEstate>()) {
        if (auto* region = object->GetUserMapComponent<UserMapEstateRegionComponent>()) {
            _regions.push_back({object, region});
        }
    }
}

UserMapEstateRegionComponent* UserMapEstateRegionsComponent::GetRegion(int id) const
{
    const auto regions = Regions();
    const auto found = std::find_if(regions.begin(), regions.end(),
        [id](const UserMapEstateRegionComponent* region) { return region->Region == id; });
    return found != regions.end() ? *found : nullptr;
}
