#pragma once
// The story island's tile matrix over the large-map matrix. A story tile holds
// the objects whose footprint covers its cell.

#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoTileMatrix.h"

class StoryTileMatrix : public IsoTileMatrix, public IStoryTileMatrix {
public:
    using IsoTileMatrix::IsoTileMatrix;

    std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const override;
};
