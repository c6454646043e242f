#include "IsoEngine/IsoTileMatrixOLD.h"

#include "IsoEngine/IsoObject.h"

#include <algorithm>
#include <climits>

IsoTileMatrixOLD::IsoTileMatrixOLD(engine::Tilemap* tilemap, TileTypeLookup lookup)
    : IsoTileMatrixAbstract(tilemap, std::move(lookup))
{
}

void IsoTileMatrixOLD::Load()
{
    MinTile = {INT_MAX, INT_MAX};
    MaxTile = {INT_MIN, INT_MIN};
    ForEachTilemapPosition([this](engine::Tilemap::CellPosition position) {
        const auto& tile = Tilemap->GetTile(position);
        if (tile == nullptr) {
            return;
        }
        const IsoCell cell{position.x, position.y};
        MinTile = {std::min(MinTile.x, cell.x), std::min(MinTile.y, cell.y)};
        MaxTile = {std::max(MaxTile.x, cell.x), std::max(MaxTile.y, cell.y)};
        Tiles[cell] = IsoTileFactory(cell, TypeOf(tile));
    });
    StoreSize();
}

IsoTile* IsoTileMatrixOLD::GetTile(IsoCell cell) const
{
    const auto found = Tiles.find(cell);
    return found != Tiles.end() ? found->second.get() : nullptr;
}

TileBaseType IsoTileMatrixOLD::GetTileType(int x, int y) const
{
    const IsoTile* tile = GetTile({x, y});
    return tile != nullptr ? tile->Type() : TileBaseType::Unknown;
}

int IsoTileMatrixOLD::GetTileObjectsCount(int x, int y) const
{
    const IsoTile* tile = GetTile({x, y});
    return tile != nullptr ? static_cast<int>(tile->Objects().size()) : 0;
}

std::vector<IsoObject*> IsoTileMatrixOLD::GetTileObjects(int x, int y) const
{
    const IsoTile* tile = GetTile({x, y});
    return tile != nullptr ? tile->Objects() : std::vector<IsoObject*>{};
}

void IsoTileMatrixOLD::AddChild(IsoObject& isoObject)
{
    isoObject.ForAllInsideTiles([this, &isoObject](IsoCell cell) {
        if (IsoTile* tile = GetTile(cell)) {
            auto& objects = tile->Objects();
            if (std::find(objects.begin(), objects.end(), &isoObject) == objects.end()) {
                objects.push_back(&isoObject);
            }
        }
        return true;
    });
}

void IsoTileMatrixOLD::RemoveChild(IsoObject& isoObject)
{
    isoObject.ForAllInsideTiles([this, &isoObject](IsoCell cell) {
        if (IsoTile* tile = GetTile(cell)) {
            auto& objects = tile->Objects();
            objects.erase(std::remove(objects.begin(), objects.end(), &isoObject), objects.end());
        }
        return true;
    });
}

std::unique_ptr<IsoTile> IsoTileMatrixOLD::IsoTileFactory(IsoCell pos, TileBaseType tileData)
{
    return std::make_unique<IsoTile>(pos, tileData);
}
