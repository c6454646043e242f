#pragma once
// The zones of a map that story scripts lock: a tap on a locked cell never
// reaches the later map components and shows the zone's message when it has
// one, and the objects inside cannot be tapped. Ranked first among the map's
// components, so it sees every tap on a cell before the others.

#include "Map/Components/MapAbstractComponent.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class MapLockZonesComponent : public MapAbstractComponent {
public:
    // The corners a zone was locked with. It holds the cells the zone locks:
    // x above X up to X + Width, and y likewise.
    struct Rect {
        float X = 0;
        float Y = 0;
        float Width = 0;
        float Height = 0;

        bool operator==(const Rect&) const = default;
        bool Contains(IsoCell cell) const;
    };

    // Locks the cells inside the two corners and the objects on them; with
    // `needFilter` those objects look disabled. A non-empty message is shown
    // on a tap inside the zone.
    void LockZone(IsoCell start, IsoCell end, bool needFilter, const std::string& message);
    // Frees the cells from corner to corner, both included, and the objects on
    // them, and forgets the zone's message.
    void UnlockZone(IsoCell start, IsoCell end);
    void SetPointLocked(IsoCell cell) { _lockedTiles.insert(cell); }
    void SetPointUnlocked(IsoCell cell) { _lockedTiles.erase(cell); }
    bool IsPointLocked(IsoCell cell) const { return _lockedTiles.contains(cell); }
    // The message of the first zone, in locking order, holding the cell.
    std::optional<std::string> GetMessage(IsoCell cell) const;

    bool onTileUp(IsoCell cell) override;

private:
    static Rect ZoneRect(IsoCell start, IsoCell end);
    void LockObjectsOn(IsoCell cell, bool needFilter) const;
    void UnlockObjectsOn(IsoCell cell) const;

    std::unordered_set<IsoCell> _lockedTiles;
    std::vector<std::pair<Rect, std::string>> _messages;
};
