#pragma once
// The party dressing room station: a tap opens its window with nothing preselected.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartyDressComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
};
