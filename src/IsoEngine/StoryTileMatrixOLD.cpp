/*
 * Stores the answer in the tiles themselves: adding a story object puts its pointer into each
 * existing tile of its inside area, and a lookup copies one tile's list. The area is remembered
 * per object, so Unlist can find the same tiles again for a removal or a repeated add.
 */
#include "IsoEngine/StoryTileMatrixOLD.h"

#include <algorithm>

void StoryTileMatrixOLD::AddChild(IsoObject& isoObject)
{
    IsoTileMatrixOLD::AddChild(isoObject);
    const std::optional<StoryInsideArea> area = StoryInsideArea::Of(isoObject);
    if (!area) {
        return;
    }
    // Clearing the former listing first keeps a repeated add from leaving duplicates or tiles of
    // an old area.
    Unlist(isoObject);
    _listedAreas[&isoObject] = *area;
    ForInsideTiles(*area, [&isoObject](std::vector<IsoObject*>& inside) { inside.push_back(&isoObject); });
}

void StoryTileMatrixOLD::RemoveChild(IsoObject& isoObject)
{
    IsoTileMatrixOLD::RemoveChild(isoObject);
    Unlist(isoObject);
}

void StoryTileMatrixOLD::Unlist(const IsoObject& isoObject)
{
    const auto listed = _listedAreas.find(&isoObject);
    if (listed == _listedAreas.end()) {
        return;
    }
    ForInsideTiles(listed->second, [&isoObject](std::vector<IsoObject*>& inside) { std::erase(inside, &isoObject); });
    // Erased last, because the walk above still reads the area through this iterator.
    _listedAreas.erase(listed);
}

std::vector<IsoObject*> StoryTileMatrixOLD::GetStoryTileInsideObjects(IsoCell cell) const
{
    // Every tile is made by IsoTileFactory.
    const auto* tile = static_cast<const StoryTile*>(GetTile(cell));
    return tile != nullptr ? tile->InsideObjects : std::vector<IsoObject*>{};
}

// GetTile results are cast to StoryTile without a check, so this must make nothing else.
std::unique_ptr<IsoTile> StoryTileMatrixOLD::IsoTileFactory(IsoCell pos, TileBaseType tileData)
{
    return std::make_unique<StoryTile>(pos, tileData);
}

template <typename F>
void StoryTileMatrixOLD::ForInsideTiles(const StoryInsideArea& area, F visit) const
{
    area.ForCellsWithin(MinTile, MaxTile, [this, &visit](int x, int y) {
        if (auto* tile = static_cast<StoryTile*>(GetTile({x, y}))) {
            visit(tile->InsideObjects);
        }
    });
}
