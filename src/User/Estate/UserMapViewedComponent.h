#pragma once
// The estate regions the player has already looked at.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <cstdint>
#include <vector>

class UserMapViewedComponent : public UserMapAbstractComponent {
public:
    bool IsRegionViewed(std::int32_t region) const;
    // Remembers the region once, however often it is viewed.
    void SetRegionViewed(std::int32_t region);
    const std::vector<std::int32_t>& GetViewedRegions() const { return _viewedRegions; }

private:
    std::vector<std::int32_t> _viewedRegions;
};
