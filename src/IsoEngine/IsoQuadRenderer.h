#pragma once
// Depth from the screen height of the middle of an object's far footprint
// edge: lower on the screen draws in front.

#include "IsoEngine/IsoRenderer.h"

class IsoQuadRenderer : public IsoRenderer {
public:
    virtual float GetZIndex(const IsoObject& isoObject) const;
    void Render(IsoObject& newObject) override;
    // Every child, whether its depth is dynamic or not.
    void RenderForce() override;
};
