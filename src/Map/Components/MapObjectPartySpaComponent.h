#pragma once
// The party spa station: a tap opens its window with nothing preselected.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartySpaComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
};
