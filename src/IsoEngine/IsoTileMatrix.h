#pragma once
// The tile matrix of large maps: per cell one ground kind and one byte of
// object count over the tile map's bounds, and buckets of objects so a cell's
// objects are found in one bucket. Every cell of the bounds exists, painted
// or not. A cell counts at most 255 objects; more are not counted there.

#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/ShiftedArray.h"
#include "IsoEngine/WideCellArray.h"

#include <cstdint>
#include <optional>

class IsoTileMatrix : public IsoTileMatrixAbstract {
public:
    static constexpr int CELL_SIZE = 10;

    // A tile map whose bounds hold no cell makes a one-cell matrix at (0, 0).
    IsoTileMatrix(engine::Tilemap* tilemap, TileTypeLookup lookup, int bucketSide = MatrixCellSize());

    // The current player's bucket side; CELL_SIZE without one or below 1.
    static int MatrixCellSize();

    void Load() override;
    int BucketSide() const { return _bucketSide; }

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

private:
    void CountFootprint(const IsoObject& isoObject, int change);

    int _bucketSide;
    std::optional<ShiftedArray<TileBaseType>> _tileBaseTypes;
    std::optional<ShiftedArray<std::uint8_t>> _objectsCounts;
    std::optional<WideCellArray<IsoObject>> _objects;
};
