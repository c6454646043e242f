#pragma once
// The party bar station: a tap opens its window with nothing preselected.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartyDrinkComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
};
