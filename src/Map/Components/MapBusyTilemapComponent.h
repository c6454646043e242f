#pragma once
// A temporary overlay of free and busy cells over the map, while the editor
// drags an object or a feature shows a searched area; it can also tint the
// objects standing in the area. One drawing at a time: each new one clears
// the last.

#include "IsoEngine/TileBase.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/scene/Handle.h"

#include <unordered_set>
#include <vector>

class IsoObject;
class MapObject;

namespace engine {
class ShapeRenderer;
class Tilemap;
} // namespace engine

class MapBusyTilemapComponent : public MapAbstractComponent {
public:
    static constexpr int SortingOrder = 52;

    void Create() override;
    void Destroy() override;

    // The overlay node "BusyTileMap" under the map's "Grid" node.
    void CreateMatrix();
    // The object's footprint widened by `width` cells on both sides in x and
    // `height` in y.
    void DrawByMapObject(const MapObject& mapObject, int width, int height);
    // The cells from the smaller to (excluding) the larger corner on each axis.
    void DrawByRect(IsoCell start, IsoCell end, bool showObjectsInside);
    void DrawByTiles(const std::vector<IsoCell>& tiles, bool showObjectsInside);
    // Absent, taken by an object, or neither ground nor teleport ground.
    bool IsDisabledTile(IsoCell cell) const;
    void SetTile(IsoCell cell, bool showObjectsInside, const Tile& tile);
    void KillOldDraw();

    engine::Tilemap* Tilemap() const { return _tilemap.Get(); }

private:
    void PaintCell(IsoCell cell, bool showObjectsInside);
    static Tile FreeTile();
    static Tile BusyTile();
    // The cell's diamond in the overlay's renderer, coloured by what it holds.
    void DrawDiamond(IsoCell cell, bool busy);

    engine::Handle<engine::Tilemap> _tilemap;
    engine::Handle<engine::ShapeRenderer> _renderer;
    std::vector<IsoCell> _usedTiles;
    std::unordered_set<IsoCell> _usedSet;
    std::vector<engine::Handle<IsoObject>> _usedObjects;
};
