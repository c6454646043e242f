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
    IndexTiles();
}

void IsoTileMatrixOLD::IndexTiles()
{
    _tilesByCell.clear();
    _columns = 0;
    if (Tiles.empty()) {
        return;
    }
    const long long columns = static_cast<long long>(MaxTile.x) - MinTile.x + 1;
    const long long rows = static_cast<long long>(MaxTile.y) - MinTile.y + 1;
    // At most sixteen slots a painted cell (plus a small map's worth), so a
    // few islands far apart keep to the hash.
    if (columns * rows > 16 * static_cast<long long>(Tiles.size()) + 65536) {
        return;
    }
    _columns = columns;
    _tilesByCell.assign(static_cast<std::size_t>(columns * rows), nullptr);
    for (const auto& [cell, tile] : Tiles) {
        _tilesByCell[static_cast<std::size_t>((cell.y - static_cast<long long>(MinTile.y)) * columns
            + (cell.x - static_cast<long long>(MinTile.x)))] = tile.get();
    }
}

IsoTile* IsoTileMatrixOLD::GetTile(IsoCell cell) const
{
    if (_columns > 0) {
        const long long column = cell.x - static_cast<long long>(MinTile.x);
        const long long row = cell.y - static_cast<long long>(MinTile.y);
        if (column < 0 || column >= _columns || row < 0
            || row * _columns + column >= static_cast<long long>(_tilesByCell.size())) {
            return nullptr;
        }
        return _tilesByCell[static_cast<std::size_t>(row * _columns + column)];
    }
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
