/*
 * Answers cell queries from flat arrays sized to the tile map's bounds, which Load must create
 * before any query or registration. AddChild and RemoveChild change the object buckets first and
 * then the per-cell counts under the footprint. The counts let a query for an empty cell finish
 * without touching the buckets.
 */
#include "IsoEngine/IsoTileMatrix.h"

#include "IsoEngine/IsoObject.h"
#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <algorithm>

IsoTileMatrix::IsoTileMatrix(engine::Tilemap* tilemap, TileTypeLookup lookup, int bucketSide)
    : IsoTileMatrixAbstract(tilemap, std::move(lookup)), _bucketSide(bucketSide < 1 ? CELL_SIZE : bucketSide)
{
}

int IsoTileMatrix::MatrixCellSize()
{
    const int side = Game::User && Game::User->Settings ? Game::User->Settings->TileMatrixCellSize() : 0;
    return side < 1 ? CELL_SIZE : side;
}

void IsoTileMatrix::Load()
{
    TilemapBounds bounds = Tilemap ? FindTilemapBounds(*Tilemap) : TilemapBounds{};
    // Bounds without a cell arrive inverted and would give the arrays a negative size.
    if (bounds.maxX < bounds.minX || bounds.maxY < bounds.minY) {
        bounds = {0, 0, 0, 0};
    }
    MinTile = {bounds.minX, bounds.minY};
    MaxTile = {bounds.maxX, bounds.maxY};
    _tileBaseTypes.emplace(bounds.minX, bounds.maxX, bounds.minY, bounds.maxY);
    _objectsCounts.emplace(bounds.minX, bounds.maxX, bounds.minY, bounds.maxY);
    _objects.emplace(_bucketSide, bounds.minX, bounds.maxX, bounds.minY, bounds.maxY);
    // Positions come in ascending z, so the last layer visited decides a cell's kind.
    ForEachTilemapPosition([this](engine::Tilemap::CellPosition position) {
        (*_tileBaseTypes)(position.x, position.y) = TypeOf(Tilemap->GetTile(position));
    });
    StoreSize();
}

bool IsoTileMatrix::IsTileExist(int x, int y) const
{
    return x >= MinTile.x && x <= MaxTile.x && y >= MinTile.y && y <= MaxTile.y;
}

TileBaseType IsoTileMatrix::GetTileType(int x, int y) const
{
    TileBaseType type = TileBaseType::Unknown;
    // The preset Unknown remains the answer for a cell outside the array.
    _tileBaseTypes->TryGetValue(x, y, type);
    return type;
}

int IsoTileMatrix::GetTileObjectsCount(int x, int y) const
{
    std::uint8_t count = 0;
    _objectsCounts->TryGetValue(x, y, count);
    return count;
}

std::vector<IsoObject*> IsoTileMatrix::GetTileObjects(int x, int y) const
{
    const int count = GetTileObjectsCount(x, y);
    if (count == 0) {
        return {};
    }
    return _objects->GetContent(x, y, count);
}

void IsoTileMatrix::AddChild(IsoObject& isoObject)
{
    if (_objects->AddContent(&isoObject)) {
        CountFootprint(isoObject, 1);
    }
}

void IsoTileMatrix::RemoveChild(IsoObject& isoObject)
{
    // The footprint is read at the time of the call, so an object has to be removed before it
    // moves; otherwise other cells than those counted up would be counted down.
    if (_objects->RemoveContent(&isoObject)) {
        CountFootprint(isoObject, -1);
    }
}

void IsoTileMatrix::CountFootprint(const IsoObject& isoObject, int change)
{
    const IsoCell low = isoObject.PositionMin();
    const IsoCell high = isoObject.PositionMax();
    // Cells of the footprint beyond the matrix are cut off, as the arrays have no slot for them.
    for (int x = std::max(low.x, MinTile.x); x <= std::min(high.x, MaxTile.x); ++x) {
        for (int y = std::max(low.y, MinTile.y); y <= std::min(high.y, MaxTile.y); ++y) {
            auto& count = (*_objectsCounts)(x, y);
            // The sum is an int, so clamping before the cast keeps 255 + 1 from wrapping to 0 and
            // 0 - 1 from wrapping to 255.
            count = static_cast<std::uint8_t>(std::clamp(count + change, 0, 255));
        }
    }
}
