#pragma once
// Depth from the screen height of the middle of an object's far footprint
// edge: lower on the screen draws in front.

#include "IsoEngine/IsoRenderer.h"

#include <cstdint>
#include <vector>

class IsoQuadRenderer : public IsoRenderer {
public:
    virtual float GetZIndex(const IsoObject& isoObject) const;
    void Render(IsoObject& newObject) override;
    // Every child, whether its depth is dynamic or not. A child whose world
    // position, height and grid are as at its last depth, and whose depth was
    // not changed since, keeps it: GetZIndex depends on nothing else.
    void RenderForce() override;

private:
    // The latest transform stamp when the last forced pass began and the
    // children it went over: while both stand, no child has moved since.
    std::uint64_t _passStamp = 0;
    std::vector<IsoObject*> _passChildren;
};
