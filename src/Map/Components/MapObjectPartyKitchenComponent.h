#pragma once
// The party kitchen station: a tap opens its window with nothing preselected.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartyKitchenComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
};
