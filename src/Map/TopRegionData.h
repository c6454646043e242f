#pragma once
// Marks a node of a map scene as part of one region of the map's top surface.

#include "engine/scene/Component.h"

class TopRegionData : public engine::Component {
public:
    int regionId = 0;
};
