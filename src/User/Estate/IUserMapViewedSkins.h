#pragma once
// The skins of each estate object that the player has looked at, as the
// bubbles read them from the map's viewed component.

#include <vector>

class IUserMapViewedSkins {
public:
    virtual ~IUserMapViewedSkins() = default;

    // Empty when none.
    virtual std::vector<int> GetViewedSkins(int objectId) const = 0;
};
