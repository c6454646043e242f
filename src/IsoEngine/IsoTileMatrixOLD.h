#pragma once
// The tile matrix of ordinary maps: one record per painted cell, each with its
// own list of objects. Only painted cells exist. Load fills Tiles and, unless
// the painted cells are scattered thinly over wide bounds, an array of them
// by cell with each cell's kind and number of objects beside it, so that
// finding a cell costs no hashing and a search over the ground reads the
// array alone.

#include "IsoEngine/IsoTile.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"

#include <cstdint>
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
    bool IsTileExist(int x, int y) const override;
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
    // The cell's place in the arrays; -1 beyond them or without them.
    long long IndexOf(IsoCell cell) const
    {
        const long long column = cell.x - static_cast<long long>(MinTile.x);
        const long long row = cell.y - static_cast<long long>(MinTile.y);
        if (_columns == 0 || column < 0 || column >= _columns || row < 0
            || row * _columns + column >= static_cast<long long>(_tilesByCell.size())) {
            return -1;
        }
        return row * _columns + column;
    }
    void CountObjects(IsoCell cell, const IsoTile& tile);

    // Row by row over MinTile..MaxTile; empty when the bounds are too wide.
    std::vector<IsoTile*> _tilesByCell;
    // Beside it one byte a cell, so that an island's cells stay in the cache:
    // the cell's kind, PAINTED_BIT for a painted cell, and OBJECTS_BIT while
    // its list of objects is not empty (kept by AddChild and RemoveChild).
    static constexpr std::uint8_t OBJECTS_BIT = 0x80;
    static constexpr std::uint8_t PAINTED_BIT = 0x40;
    static constexpr std::uint8_t KIND_BITS = 0x3F;
    std::vector<std::uint8_t> _kindsByCell;
    long long _columns = 0;
};
