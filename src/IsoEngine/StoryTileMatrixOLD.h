#pragma once
// The story island's tile matrix over the per-tile matrix, for players
// without the island optimisation: each story tile lists the story objects
// that have it inside them.

#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoTile.h"
#include "IsoEngine/IsoTileMatrixOLD.h"
#include "IsoEngine/StoryInsideArea.h"

#include <unordered_map>

class StoryTile : public IsoTile {
public:
    using IsoTile::IsoTile;

    std::vector<IsoObject*> InsideObjects;
};

class StoryTileMatrixOLD : public IsoTileMatrixOLD, public IStoryTileMatrix {
public:
    using IsoTileMatrixOLD::IsoTileMatrixOLD;

    void AddChild(IsoObject& isoObject) override;
    void RemoveChild(IsoObject& isoObject) override;
    // Empty for a cell without a tile.
    std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const override;

protected:
    std::unique_ptr<IsoTile> IsoTileFactory(IsoCell pos, TileBaseType tileData) override;

private:
    void Unlist(const IsoObject& isoObject);
    template <typename F>
    void ForInsideTiles(const StoryInsideArea& area, F visit) const;

    // The area each object was listed over, so that a removal clears exactly those tiles.
    std::unordered_map<const IsoObject*, StoryInsideArea> _listedAreas;
};
