#pragma once
// Depth of estate maps: objects are ranked by the anti-diagonals of the grid
// counted from its far corner, then by their row within the diagonal.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoRenderer.h"

class IsoEstateRenderer : public IsoRenderer {
public:
    static constexpr float ZFactor = 500.0f;

    // The estate's map size; (330, 330) while both are zero.
    IsoCell MapSize;

    virtual float GetZIndex(const IsoObject& isoObject) const;
    void Render(IsoObject& newObject) override;
    void RenderForce() override;

protected:
    // How much of a cell an object's depth counts; estate objects with
    // characters or the helicopter change it.
    virtual float HeightFactor(const IsoObject& isoObject) const;
};
