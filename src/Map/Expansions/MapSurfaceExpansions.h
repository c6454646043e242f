#pragma once
// The farm's expansions in the scene, in catalogue order: which cells are
// usable, which expansion lies under a cell or nearest a point. Expansions
// whose "exp_N" object the scene lacks have no scene part and count as open.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Vector.h"

#include <utility>
#include <vector>

class MapHome;
class MapHomeExpansion;

class MapSurfaceExpansions {
public:
    explicit MapSurfaceExpansions(MapHome& map);

    MapHome& Map;

    const std::vector<MapHomeExpansion*>& Expansions() const { return expansions; }
    std::vector<MapHomeExpansion*> NotAvailableExpansions() const;
    MapHomeExpansion* NotAvailableExpansion() const;
    bool HasNotAvailableExpansion() const { return NotAvailableExpansion() != nullptr; }
    std::pair<MapHomeExpansion*, engine::Vector3> GetClothestNotAvailableExpansion(engine::Vector3 target) const;
    MapHomeExpansion* GetExpansionByTile(IsoCell cell) const;
    // True outside every expansion, or when the first one holding the cell is bought.
    bool IsTileAvailable(IsoCell cell) const;
    // Every expansion shows or hides its art by the player's state.
    void Update();
    void SetDisposed() { _disposed = true; }

private:
    std::vector<MapHomeExpansion*> expansions;
    bool _disposed = false;
};
