#pragma once
// What the two go-to commands share: the walk-through scripts a walk has
// started, the scan of its path for the next one, and the portal on a
// missing path.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

class MapObjectPersComponent;
class NPCScript;

class WalkThrowScripts {
public:
    // Long paths only: a teleport length of at least half the path's cells.
    static bool NeedScan(const PathFinder::Path& path, int tpLength);
    // The first walk-through script on the objects along the path that this
    // walk has not started, noted as started; none when there is none. The
    // cell the character stands on does not count: walking off an object is
    // not walking through it, and would start its script on every walk away.
    std::shared_ptr<NPCScript> TakeNext(const PathFinder::Path& path, const MapObjectPersComponent& character);
    // Whether the walk failed for want of a path.
    static bool IsNoPath(const std::exception_ptr& error);
    // Puts the character on the cell at once when its model portals and, with
    // checkCell, when the map lets it stand there.
    static void Portal(MapObjectPersComponent& character, IsoCell cell, bool checkCell);

    std::vector<std::shared_ptr<NPCScript>> wasScripts;
};
