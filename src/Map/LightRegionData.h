#pragma once
// A light placed on a node of a map scene: the map's light pass reads where
// it shines, how far and in which colour.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class LightRegionData : public engine::Component {
public:
    float radius = 40.0f;
    int region = 0;
    float textureScale = 0.095f;
    engine::Color color = engine::Color::FromBytes(0, 0, 130, 120);
};
