#pragma once
// The home farm's depth: the rows from the train's entry row down lie in
// front of the rest of the farm, so the railway's strip is never hidden.

#include "IsoEngine/IsoQuadRenderer.h"

class MapHomeRenderer : public IsoQuadRenderer {
public:
    static constexpr float FRONT_STRIP_DEPTH = 100;

    float GetZIndex(const IsoObject& isoObject) const override;
};
