#pragma once
// The regions (rooms) of an estate map: the region points among the map's
// estate objects, in the map's order. The list is gathered on first use once
// the map holds its region points and kept from then on; a point whose object
// is gone, or lost its region component, is left out, and once every gathered
// point is gone the list is gathered again.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <memory>
#include <vector>

class UserMapEstateRegionComponent;
class UserMapObject;

class UserMapEstateRegionsComponent : public UserMapAbstractComponent {
public:
    std::vector<UserMapEstateRegionComponent*> Regions() const;
    std::vector<UserMapEstateRegionComponent*> GetRegions() const { return Regions(); }
    int RegionsCount() const { return static_cast<int>(Regions().size()); }
    // The first region of that number; none when no region point carries it.
    UserMapEstateRegionComponent* GetRegion(int id) const;

private:
    struct RegionPoint {
        std::weak_ptr<UserMapObject> Owner;
        UserMapEstateRegionComponent* Region = nullptr;
    };

    std::vector<UserMapEstateRegionComponent*> LiveRegions() const;
    void Gather() const;

    mutable std::vector<RegionPoint> _regions;
};
