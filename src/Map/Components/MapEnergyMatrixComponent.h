#pragma once
// A farm editor tool: for every cell of the map, the least story energy the
// player spends to reach it from the player's cell, and the way there. Story
// objects in the way cost their entity's energy once, on entering them;
// objects that cannot be removed block the way. Rebuilt lazily after any map
// object changes. The tiles lie in one array over the grid's bounds.

#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/WeightTile.h"
#include "Map/MapEvents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class IsoTileMatrixAbstract;
class MapObjectStory;

class MapEnergyMatrixComponent : public MapAbstractComponent {
public:
    // A story object on a tile that costs energy to enter, and the next such
    // object on the same tile (WeightTile::NO_COST after the last).
    struct StoryCost {
        const MapObjectStory* Story = nullptr;
        int Energy = 0;
        std::uint32_t Next = WeightTile::NO_COST;
    };

    void Create() override;
    void Destroy() override;
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event);

    // One unreached tile per cell of the grid's bounds, with what the story
    // objects on it cost and whether one blocks it.
    void Refill();
    // Refill, then relax every way out from the player's tile.
    void Calculate();
    void TryCalculate();
    // The cells after the player's up to toPoint; empty for the player's own
    // cell and for cells no way reaches.
    std::vector<IsoCell> GetPath(IsoCell toPoint);

    // The tile of the cell; none outside the grid.
    WeightTile* TileAt(IsoCell cell)
    {
        const std::size_t index = IndexOf(cell);
        return index < Tiles.size() ? &Tiles[index] : nullptr;
    }
    const WeightTile* TileAt(IsoCell cell) const
    {
        const std::size_t index = IndexOf(cell);
        return index < Tiles.size() ? &Tiles[index] : nullptr;
    }
    // The priced story objects of every tile; a tile holds a chain of them.
    const std::vector<StoryCost>& StoryCosts() const { return _storyCosts; }
    // The map's player may stand on tiles of the type, as of the last Refill.
    bool PlayerCanStandOn(TileBaseType type) const;
    bool IsDirty() const { return _dirty; }

    // By cell, x outer and y inner, as Refill makes them.
    std::vector<WeightTile> Tiles;

private:
    // Past the tiles outside the bounds.
    std::size_t IndexOf(IsoCell cell) const
    {
        if (cell.x < _min.x || cell.x > _max.x || cell.y < _min.y || cell.y > _max.y) {
            return Tiles.size();
        }
        const auto column = static_cast<std::size_t>(static_cast<long long>(cell.x) - _min.x);
        const auto row = static_cast<std::size_t>(static_cast<long long>(cell.y) - _min.y);
        return column * _rows + row;
    }
    // The grid's tile types by tile, read once per grid.
    void ReadTypes(const IsoTileMatrixAbstract& grid);
    // What each tile's story objects cost and whether one blocks it.
    void PriceStoryObjects(const IsoTileMatrixAbstract& grid);

    bool _dirty = true;
    IsoCell _min;
    IsoCell _max{-1, -1};
    std::size_t _rows = 0;
    std::vector<StoryCost> _storyCosts;
    // By tile, for the rebuild: the first priced object, the energy paid on
    // entering, whether an object blocks it.
    std::vector<std::uint32_t> _firstCosts;
    std::vector<int> _energies;
    std::vector<std::uint8_t> _blocked;
    const IsoTileMatrixAbstract* _typesOf = nullptr;
    IsoCell _typesMin;
    IsoCell _typesMax;
    std::vector<TileBaseType> _types;
    // By TileBaseType.
    std::array<bool, 7> _standOn{};
    WeightTile::Steps _next;
};
