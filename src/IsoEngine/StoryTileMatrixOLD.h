#pragma once
// The story island's tile matrix over the older per-tile matrix, for players
// without the island optimisation. A story tile holds the objects whose
// footprint covers its cell.

#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoTileMatrixOLD.h"

class StoryTileMatrixOLD : public IsoTileMatrixOLD, public IStoryTileMatrix {
public:
    using IsoTileMatrixOLD::IsoTileMatrixOLD;

    std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const override;
};
