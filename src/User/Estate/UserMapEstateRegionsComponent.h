#pragma once
// The regions of an estate map, in the order they were added.

#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include <memory>
#include <vector>

class UserMapEstateRegionsComponent : public UserMapAbstractComponent {
public:
    void AddRegion(int region);
    std::vector<UserMapEstateRegionComponent*> GetRegions() const;
    int RegionsCount() const { return static_cast<int>(_regions.size()); }

private:
    std::vector<std::unique_ptr<UserMapEstateRegionComponent>> _regions;
};
