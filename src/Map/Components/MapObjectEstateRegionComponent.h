#pragma once
// Marks the point of an estate region (room) on the map.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectEstateRegionComponent : public MapObjectAbstractComponent {
public:
    // The model's region number; 0 without a region component.
    int GetRegion() const;
};
