/*
 * Finds the cells where the walker could stand next to a target. A wave spreads from the target's
 * inside cells and collects those the container would accept the walker on, and the result is then
 * sorted by straight distance from the walker.
 */
#include "Map/MapObjects/Pers/StoryMoveLogic.h"

#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/PathFinder.h"

#include <algorithm>
#include <cmath>

std::vector<IsoCell> StoryMoveLogic::GetNearAvailablePositionsByTarget(const IsoObject& target) const
{
    const IsoObject* isoObject = GetIsoObject();
    const IsoObjectContainer* container = isoObject != nullptr ? isoObject->Container() : nullptr;
    if (container == nullptr) {
        return {};
    }
    std::vector<IsoCell> result;
    PathFinder::getWaveFromTargets(target.AllInsidePoints(), [&](IsoCell cell, int step) {
        if (container->CanAddChild(*isoObject, cell)) {
            result.push_back(cell);
        }
        // Returning false ends the search: after a first hit, or at step 3 even with nothing
        // found, which leaves the list empty.
        return result.empty() && step < MAX_WAVE_STEP;
    });
    const IsoCell from = isoObject->Position();
    const auto distance = [from](IsoCell cell) { return std::hypot(cell.x - from.x, cell.y - from.y); };
    // Equal distances are ordered by cell, so the choice does not hang on the wave's order.
    std::sort(result.begin(), result.end(), [&distance](IsoCell a, IsoCell b) {
        const double da = distance(a);
        const double db = distance(b);
        if (da != db) {
            return da < db;
        }
        // From (0, 0) the cells (3, 4) and (5, 0) are both 5 away; the smaller x puts (3, 4)
        // first.
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return result;
}
