/*
 * Load records painted cells in Tiles, which owns them, and IndexTiles then lays two arrays over
 * the same cells when the bounds are dense enough. Queries take the arrays when _columns is above
 * zero and otherwise look in the hash. AddChild and RemoveChild edit a tile's own object list and
 * call CountObjects after it, so that the flag in the byte array agrees with the list.
 */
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
    // Starting from inverted limits lets the first painted cell set both corners; with no painted
    // cell they stay inverted.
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
        // When a cell is painted on several layers, the record of the highest z replaces the
        // earlier ones.
        Tiles[cell] = IsoTileFactory(cell, TypeOf(tile));
    });
    StoreSize();
    // The index is laid out from MinTile and MaxTile, so it has to wait until the walk has settled
    // them.
    IndexTiles();
}

void IsoTileMatrixOLD::IndexTiles()
{
    _tilesByCell.clear();
    _kindsByCell.clear();
    // Zero columns tells the queries that there are no arrays, and it stays so on both early
    // returns below.
    _columns = 0;
    if (Tiles.empty()) {
        return;
    }
    // Both limits are inclusive, so 0 to 4 makes 5 columns. The arithmetic is in long long because
    // the span of two ints may not fit an int.
    const long long columns = static_cast<long long>(MaxTile.x) - MinTile.x + 1;
    const long long rows = static_cast<long long>(MaxTile.y) - MinTile.y + 1;
    // At most sixteen slots a painted cell (plus a small map's worth), so a
    // few islands far apart keep to the hash.
    if (columns * rows > 16 * static_cast<long long>(Tiles.size()) + 65536) {
        return;
    }
    // IndexOf answers -1 while _columns is zero or the array is empty, so both must be set before
    // the loop below uses it.
    _columns = columns;
    const auto cells = static_cast<std::size_t>(columns * rows);
    _tilesByCell.assign(cells, nullptr);
    _kindsByCell.assign(cells, static_cast<std::uint8_t>(TileBaseType::Unknown));
    for (const auto& [cell, tile] : Tiles) {
        const auto index = static_cast<std::size_t>(IndexOf(cell));
        // The array borrows the pointer; replacing or erasing an entry of Tiles afterwards would
        // leave it dangling until the index is rebuilt.
        _tilesByCell[index] = tile.get();
        // The kind has to fit the low six bits. A kind of 1 is stored as 0x41, and as 0xC1 once
        // objects stand on the cell.
        _kindsByCell[index] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(tile->Type()) | PAINTED_BIT);
        CountObjects(cell, *tile);
    }
}

// Must follow every change to a tile's list, because GetTileObjectsCount trusts the bit and
// reports 0 without it. Without the arrays this does nothing.
void IsoTileMatrixOLD::CountObjects(IsoCell cell, const IsoTile& tile)
{
    if (const long long index = IndexOf(cell); index >= 0) {
        std::uint8_t& kind = _kindsByCell[static_cast<std::size_t>(index)];
        kind = static_cast<std::uint8_t>(tile.Objects().empty() ? kind & ~OBJECTS_BIT : kind | OBJECTS_BIT);
    }
}

IsoTile* IsoTileMatrixOLD::GetTile(IsoCell cell) const
{
    if (_columns > 0) {
        const long long index = IndexOf(cell);
        return index >= 0 ? _tilesByCell[static_cast<std::size_t>(index)] : nullptr;
    }
    const auto found = Tiles.find(cell);
    return found != Tiles.end() ? found->second.get() : nullptr;
}

bool IsoTileMatrixOLD::IsTileExist(int x, int y) const
{
    if (_columns > 0) {
        const long long index = IndexOf({x, y});
        return index >= 0 && (_kindsByCell[static_cast<std::size_t>(index)] & PAINTED_BIT) != 0;
    }
    return GetTile({x, y}) != nullptr;
}

TileBaseType IsoTileMatrixOLD::GetTileType(int x, int y) const
{
    if (_columns > 0) {
        const long long index = IndexOf({x, y});
        // Unpainted cells inside the bounds were filled with Unknown, so they need no test of
        // their own.
        return index >= 0 ? static_cast<TileBaseType>(_kindsByCell[static_cast<std::size_t>(index)] & KIND_BITS)
                          : TileBaseType::Unknown;
    }
    const IsoTile* tile = GetTile({x, y});
    return tile != nullptr ? tile->Type() : TileBaseType::Unknown;
}

int IsoTileMatrixOLD::GetTileObjectsCount(int x, int y) const
{
    if (_columns > 0) {
        const long long index = IndexOf({x, y});
        if (index < 0 || (_kindsByCell[static_cast<std::size_t>(index)] & OBJECTS_BIT) == 0) {
            return 0;
        }
        // OBJECTS_BIT is set for painted cells alone, so the pointer here is not null.
        return static_cast<int>(_tilesByCell[static_cast<std::size_t>(index)]->Objects().size());
    }
    const IsoTile* tile = GetTile({x, y});
    return tile != nullptr ? static_cast<int>(tile->Objects().size()) : 0;
}

std::vector<IsoObject*> IsoTileMatrixOLD::GetTileObjects(int x, int y) const
{
    if (GetTileObjectsCount(x, y) == 0) {
        return {};
    }
    // A count above zero means that the tile exists, so the result of GetTile needs no check.
    return GetTile({x, y})->Objects();
}

void IsoTileMatrixOLD::AddChild(IsoObject& isoObject)
{
    isoObject.ForAllInsideTiles([this, &isoObject](IsoCell cell) {
        if (IsoTile* tile = GetTile(cell)) {
            auto& objects = tile->Objects();
            // Adding the same object again leaves one entry, so a single removal is enough to
            // clear it.
            if (std::find(objects.begin(), objects.end(), &isoObject) == objects.end()) {
                objects.push_back(&isoObject);
                CountObjects(cell, *tile);
            }
        }
        return true;
    });
}

void IsoTileMatrixOLD::RemoveChild(IsoObject& isoObject)
{
    // This walks the object's present footprint; cells it covered before a move would keep their
    // entry.
    isoObject.ForAllInsideTiles([this, &isoObject](IsoCell cell) {
        if (IsoTile* tile = GetTile(cell)) {
            auto& objects = tile->Objects();
            objects.erase(std::remove(objects.begin(), objects.end(), &isoObject), objects.end());
            CountObjects(cell, *tile);
        }
        return true;
    });
}

std::unique_ptr<IsoTile> IsoTileMatrixOLD::IsoTileFactory(IsoCell pos, TileBaseType tileData)
{
    return std::make_unique<IsoTile>(pos, tileData);
}
