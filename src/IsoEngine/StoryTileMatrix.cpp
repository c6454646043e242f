/*
 * Keeps a byte count per cell beside a bucket index, and changes both together as story objects
 * come and go. AddChild remembers the area it counted, and RemoveChild takes the same area off
 * again. A lookup reads the count first, then searches one bucket until it has found that many
 * objects. Load has to run before story objects can be indexed.
 */
#include "IsoEngine/StoryTileMatrix.h"

#include "IsoEngine/IsoObject.h"

#include <algorithm>

void StoryTileMatrix::Load()
{
    IsoTileMatrix::Load();
    _insideObjectsCounts.emplace(MinTile.x, MaxTile.x, MinTile.y, MaxTile.y);
    _insideObjects.emplace(BucketSide(), MinTile.x, MaxTile.x, MinTile.y, MaxTile.y);
    _countedAreas.clear();
}

void StoryTileMatrix::AddChild(IsoObject& isoObject)
{
    IsoTileMatrix::AddChild(isoObject);
    const std::optional<StoryInsideArea> area = StoryInsideArea::Of(isoObject);
    // AddContent is false for an object already listed or outside the bounds, so neither raises
    // the counts.
    if (area && _insideObjects && _insideObjects->AddContent(&isoObject)) {
        _countedAreas[&isoObject] = *area;
        CountInside(*area, 1);
    }
}

void StoryTileMatrix::RemoveChild(IsoObject& isoObject)
{
    IsoTileMatrix::RemoveChild(isoObject);
    const auto counted = _countedAreas.find(&isoObject);
    if (counted != _countedAreas.end() && _insideObjects->RemoveContent(&isoObject)) {
        CountInside(counted->second, -1);
        _countedAreas.erase(counted);
    }
}

std::vector<IsoObject*> StoryTileMatrix::GetStoryTileInsideObjects(IsoCell cell) const
{
    return GetStoryTileInsideObjects(cell.x, cell.y);
}

std::vector<IsoObject*> StoryTileMatrix::GetStoryTileInsideObjects(int x, int y) const
{
    std::uint8_t count = 0;
    // TryGetValue is false outside the bounds, which keeps GetBucket below from throwing.
    if (!_insideObjectsCounts || !_insideObjectsCounts->TryGetValue(x, y, count) || count == 0) {
        return {};
    }
    // Filtered by the inside area, not the occupied rectangle, so that objects
    // whose footprints overlap answer the same as the per-tile matrix.
    std::vector<IsoObject*> found;
    for (IsoObject* isoObject : _insideObjects->GetBucket(x, y)) {
        const auto counted = _countedAreas.find(isoObject);
        if (counted != _countedAreas.end() && counted->second.Contains(x, y)) {
            found.push_back(isoObject);
            if (found.size() >= count) {
                break;
            }
        }
    }
    return found;
}

void StoryTileMatrix::CountInside(const StoryInsideArea& area, int change)
{
    // The area is cut to the tile bounds, as indexing outside them would throw.
    area.ForCellsWithin(MinTile, MaxTile, [this, change](int x, int y) {
        auto& count = (*_insideObjectsCounts)(x, y);
        // The sum is an int, so 255 + 1 is held at 255 and 0 - 1 at 0 instead of wrapping round in
        // the byte.
        count = static_cast<std::uint8_t>(std::clamp(count + change, 0, 255));
    });
}
