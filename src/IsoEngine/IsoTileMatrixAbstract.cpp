/*
 * Holds what the matrices share: walking the tile map, turning its tiles into ground kinds, and
 * converting cells to world points. A derived Load uses ForEachTilemapPosition and TypeOf to fill
 * its own storage, sets MinTile and MaxTile, and then calls StoreSize.
 */
#include "IsoEngine/IsoTileMatrixAbstract.h"

#include "IsoEngine/IsoObject.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace {

// The cell size and position are read once at construction, so moving the tile map later does not
// move the grid.
IsoGrid GridOf(const engine::Tilemap* tilemap)
{
    if (tilemap == nullptr) {
        return IsoGrid{};
    }
    return IsoGrid{tilemap->CellSize(), tilemap->GetTransform().Position().XY()};
}

} // namespace

IsoTileMatrixAbstract::IsoTileMatrixAbstract(engine::Tilemap* tilemap, TileTypeLookup lookup)
    : Tilemap(tilemap), _lookup(std::move(lookup)), _grid(GridOf(tilemap))
{
}

bool IsoTileMatrixAbstract::IsGroundTile(int x, int y) const
{
    const TileBaseType type = GetTileType(x, y);
    return type == TileBaseType::Ground || type == TileBaseType::TeleportGround;
}

// The object's flag must already have its new value when this is called, since it alone chooses
// between adding and removing.
void IsoTileMatrixAbstract::ChangeRepresentObject(IsoObject& isoObject)
{
    if (isoObject.IsRepresentInMatrix()) {
        AddChild(isoObject);
    } else {
        RemoveChild(isoObject);
    }
}

engine::Vector3 IsoTileMatrixAbstract::GetCellCenterWorld(IsoCell cell) const
{
    // The handle is tested on each call, so the answer falls back to zero once the tile map is
    // gone, although the grid is still held.
    return Tilemap ? engine::Vector3{_grid.CellCenterWorld(cell)} : engine::Vector3{};
}

engine::Vector3 IsoTileMatrixAbstract::GetCellTopWorld(IsoCell cell) const
{
    return Tilemap ? engine::Vector3{_grid.CellTopWorld(cell)} : engine::Vector3{};
}

IsoTileMatrixAbstract::TilemapBounds IsoTileMatrixAbstract::FindTilemapBounds(const engine::Tilemap& tilemap)
{
    TilemapBounds bounds;
    const auto low = tilemap.CellBoundsMin();
    const auto high = tilemap.CellBoundsMax();
    // The upper bound is exclusive: low 0 and high 5 give cells 0 to 4. If one axis is empty, the
    // inverted defaults are returned, which callers recognise by max being below min.
    if (high.x > low.x && high.y > low.y && high.z > low.z) {
        bounds = {low.x, high.x - 1, low.y, high.y - 1};
    }
    return bounds;
}

void IsoTileMatrixAbstract::ForEachTilemapPosition(
    const std::function<void(engine::Tilemap::CellPosition)>& visit) const
{
    if (!Tilemap) {
        return;
    }
    const auto low = Tilemap->CellBoundsMin();
    const auto high = Tilemap->CellBoundsMax();
    for (int z = low.z; z < high.z; ++z) {
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                visit({x, y, z});
            }
        }
    }
}

TileBaseType IsoTileMatrixAbstract::TypeOf(const std::shared_ptr<const engine::TileAsset>& tile) const
{
    // A null tile, or one that is not a TileBase, ends up as Unknown.
    auto base = std::dynamic_pointer_cast<const TileBase>(tile);
    if (base == nullptr || !_lookup) {
        return TileBaseType::Unknown;
    }
    return _lookup(base);
}

void IsoTileMatrixAbstract::StoreSize()
{
    // An empty dictionary matrix keeps its inverted bounds and has no size.
    _width = MaxTile.x >= MinTile.x ? MaxTile.x - MinTile.x : 0;
    // Rows 0 to 4 give a height of 4. Comparing first also avoids subtracting inverted limits,
    // which would overflow an int.
    _height = MaxTile.y >= MinTile.y ? MaxTile.y - MinTile.y : 0;
    if (Tilemap) {
        Tilemap->SetSize({_width, _height, 0});
    }
}
