#pragma once
// A map object that takes the player to another location when tapped: the area
// its model's change-location component names, for the player whose map it stands on.

#include "Map/Components/MapObjectAbstractComponent.h"

class MOChangeLocationComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
};
