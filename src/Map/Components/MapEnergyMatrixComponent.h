#pragma once
// A farm editor tool: for every cell of the map, the least story energy the
// player spends to reach it from the player's cell, and the way there. Story
// objects in the way cost their entity's energy once, on entering them;
// objects that cannot be removed block the way. Rebuilt lazily after any map
// object changes.

#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/WeightTile.h"
#include "Map/MapEvents.h"

#include <memory>
#include <unordered_map>
#include <vector>

class MapObjectStory;

class MapEnergyMatrixComponent : public MapAbstractComponent {
public:
    void Create() override;
    void Destroy() override;
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event);

    // One unreached tile per cell of the grid's bounds, with the story objects on it.
    void Refill();
    // Refill, then relax every way out from the player's tile.
    void Calculate();
    void TryCalculate();
    // The cells after the player's up to toPoint; empty for the player's own
    // cell and for cells no way reaches.
    std::vector<IsoCell> GetPath(IsoCell toPoint);

    // The tile of the cell; none outside the grid.
    WeightTile* TileAt(IsoCell cell) const;
    // The story objects standing on the cell.
    std::vector<const MapObjectStory*> StoryObjectsOn(IsoCell cell) const;
    // The map's player may stand on tiles of the type.
    bool PlayerCanStandOn(TileBaseType type) const;
    bool IsDirty() const { return _dirty; }

    std::unordered_map<IsoCell, std::unique_ptr<WeightTile>> Tiles;

private:
    bool _dirty = true;
};
