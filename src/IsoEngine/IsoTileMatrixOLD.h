#pragma once
// The tile matrix of ordinary maps: one record per painted cell, each with its
// own list of objects. Only painted cells exist. Load fills Tiles and, unless
// the painted cells are scattered thinly over wide bounds, an array of them
// by cell, so that finding a cell costs no hashing.

#include "IsoEngine/IsoTile.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"

#include <memory>
#include <unordered_map>
#include <vector>

class IsoTileMatrixOLD : public IsoTileMatrixAbstract {
public:
    IsoTileMatrixOLD(engine::Tilemap* tilemap, TileTypeLookup lookup);

    std::unordered_map<IsoCell, std::unique_ptr<IsoTile>> Tiles;

    void Load() override;
    // Null for an unpainted cell.
    IsoTile* GetTile(IsoCell cell) const;

    using IsoTileMatrixAbstract::GetTileObjects;
    using IsoTileMatrixAbstract::GetTileObjectsCount;
    using IsoTileMatrixAbstract::GetTileType;
    using IsoTileMatrixAbstract::IsTileExist;
    using IsoTileMatrixAbstract::IsTileWithObjects;
    bool IsTileExist(int x, int y) const override { return GetTile({x, y}) != nullptr; }
    TileBaseType GetTileType(int x, int y) const override;
    int GetTileObjectsCount(int x, int y) const override;
    bool IsTileWithObjects(int x, int y) const override { return GetTileObjectsCount(x, y) != 0; }
    std::vector<IsoObject*> GetTileObjects(int x, int y) const override;
    void AddChild(IsoObject& isoObject) override;
    void RemoveChild(IsoObject& isoObject) override;

protected:
    // The record of a painted cell; derived matrices make richer ones.
    virtual std::unique_ptr<IsoTile> IsoTileFactory(IsoCell pos, TileBaseType tileData);

private:
    void IndexTiles();

    // Row by row over MinTile..MaxTile; empty when the bounds are too wide.
    std::vector<IsoTile*> _tilesByCell;
    long long _columns = 0;
};
