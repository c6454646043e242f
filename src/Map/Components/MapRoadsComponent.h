#pragma once
// The roads of a story island, painted on the scene's "Roads" tile map: the
// cells that are road, and walking paths that prefer them (to the nearest
// road, along the roads, off the road to the goal). It guides the player to
// an object through the map's guide path display, stopping at the obstacle
// that blocks the way.

#include "IsoEngine/CellWave.h"
#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class IsoTileMatrixAbstract;
class MapObject;
class MapObjectStory;

class MapRoadsComponent : public MapAbstractComponent, public IMapPlayerRoads {
public:
    using Path = std::vector<IsoCell>;

    static constexpr const char* STATIC_KEY = "static";

    // Reads the road cells once and hides the tile map: roads are never shown.
    void Init(engine::Tilemap& roadsTilemap);
    engine::Tilemap* Tilemap() const { return roads.Get(); }

    bool IsRoad(IsoCell tile) const { return Roads.contains(tile); }
    // The first cell of the footprint whose tile is plain ground; (0, 0) without one.
    IsoCell GetFirstGreenTile(const MapObject& mapObject) const;
    // The cell a path to the object should end on: the free side nearest the
    // player, else a free cell around it, else its centre.
    IsoCell GetFirstGreenOrCenterPosition(const MapObject* mapObject) const;
    // To the nearest road, along the roads, then to the goal; the cell where two
    // pieces meet stands in both.
    Path GetRoadPath(IsoCell fromPos, IsoCell toPos, bool diagonalAllowed) const;
    // The path from the last obstacle on it that the player could clear now;
    // the path itself and no obstacle when there is none.
    Path TrimPathToMapObject(const Path& path, MapObjectStory*& mapObjectStory) const;
    bool IsOppenedMapObject(const MapObjectStory* storyObject) const;
    // A shown object on the cell is locked with the key "static".
    bool HasStaticObjects(IsoCell pos) const;

    engine::Promise<void> ShowPlayerPathToPoint(MapObject& mapObject);
    // Only the arrow when the object is already open; else the trail back from
    // it to the obstacle in the way, which is then tapped.
    engine::Promise<void> ShowPlayerPathToPointReverse(MapObject& mapObject) override;

    // Filled by Init, never cleared: later changes of the scene do not show here.
    std::unordered_map<IsoCell, bool> Roads;

private:
    // Sizes the waves to the grid and the roads and notes what each cell is
    // for this search: objects may have moved since the last.
    void BeginSearch() const;
    void ReadGround(const IsoTileMatrixAbstract& grid) const;
    void MarkStaticCells() const;
    Path GetPathToNearestRoad(IsoCell start, bool diagonalAllowed) const;
    // The start's wave, just spread, flooded all the ground around it without
    // meeting a road and took in toPos: toPos's own wave would flood the same
    // ground and find none either, unless it could step onto a road at
    // fromPos, which the start's wave never tests.
    bool FloodedWithoutRoad(IsoCell fromPos, IsoCell toPos, const Path& fromRoad) const;
    Path GetPathAlongRoads(IsoCell a, IsoCell b, bool diagonalAllowed) const;
    // From a start with no grid or road cell around it: only the goal itself
    // can be the next step.
    Path GetPathFromAfar(IsoCell a, IsoCell b, bool diagonalAllowed) const;
    void DrawReached(const Path& reachedCells) const;
    bool IsGreenTile(IsoCell cell) const;
    // An obstacle the player could start clearing now.
    static bool IsBlocker(const MapObjectStory& story);
    bool ExistsAndGround(IsoCell cell) const;
    IsoCell PlayerCell() const;

    engine::Handle<engine::Tilemap> roads;
    // One search's scratch, kept so that a search allocates nothing: the
    // wave, and what each of its cells is.
    mutable CellWave _wave;
    mutable std::vector<std::uint8_t> _kinds;
    // The ground cells of the grid read last, row by row.
    mutable const IsoTileMatrixAbstract* _groundOf = nullptr;
    mutable IsoCell _groundMin;
    mutable IsoCell _groundMax;
    mutable std::vector<std::uint8_t> _ground;
};
