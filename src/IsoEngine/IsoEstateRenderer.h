#pragma once
// Depth of estate maps: objects are ranked by the anti-diagonals of the grid
// counted from its far corner, then by their row within the diagonal.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoRenderer.h"

class UserMap;

class IsoEstateRenderer : public IsoRenderer {
public:
    static constexpr float ZFactor = 500.0f;

    // The estate's map size; (330, 330) while both are zero.
    IsoCell MapSize;

    // The map size of the map's location record, when it names one.
    void TakeMapSize(const UserMap& userMap);

    virtual float GetZIndex(const IsoObject& isoObject) const;
    void Render(IsoObject& newObject) override;
    void RenderForce() override;

private:
    // How much of a cell an object's depth counts: an estate object with a
    // character stands a little further back the larger it is drawn, the
    // helicopter further forward.
    static float HeightFactor(const IsoObject& isoObject);
};
