/*
 * Builds walking paths over the island's cells and hands them to the guide display. Each path
 * search begins with BeginSearch, which sizes _wave and writes what every cell is into _kinds; the
 * helpers after it read only that snapshot for roads, ground and static objects. GetRoadPath then
 * joins three pieces: start to road, along the roads, road to goal. The helpers share one _wave,
 * so a result has to be read before the next Spread. ShowPlayerPathToPointReverse also cuts the
 * finished path at an obstacle and gives that obstacle to the guide.
 */
#include "Map/Components/MapRoadsComponent.h"

#include "BuildSettings/BuildSettings.h"
#include "GameLogger.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/Components/MapBusyTilemapComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapPathComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

// What a road search knows of a cell. It exists in the grid and is ground:
constexpr std::uint8_t ROAD_CELL_GROUND = 2;
// A shown object locked "static" stands on the ground cell.
constexpr std::uint8_t ROAD_CELL_STATIC = 4;
// The values are bits that add up: a road on ground is 10, and 14 with a static object on it. A
// road outside the grid has 8 alone, which the search for the nearest road refuses, but the walk
// along roads accepts.
constexpr std::uint8_t ROAD_CELL_ROAD = 8;

} // namespace

// Has to run before a path search, which otherwise knows no roads. The upper bounds are exclusive:
// from 0 to 3, the cells 0, 1 and 2 are read.
void MapRoadsComponent::Init(engine::Tilemap& roadsTilemap)
{
    roads = &roadsTilemap;
    roadsTilemap.GetGameObject().SetActive(false);
    const auto low = roadsTilemap.CellBoundsMin();
    const auto high = roadsTilemap.CellBoundsMax();
    for (int x = low.x; x < high.x; ++x) {
        for (int y = low.y; y < high.y; ++y) {
            for (int z = low.z; z < high.z; ++z) {
                // Layers collapse into one: a tile at any z makes (x, y) a road.
                if (roadsTilemap.HasTile({x, y, z})) {
                    Roads[{x, y}] = true;
                }
            }
        }
    }
}

// Tests the tile type only, so an object standing on the cell does not matter here, unlike in
// IsGreenTile. The callback returns true to go on and false to stop at the first match.
IsoCell MapRoadsComponent::GetFirstGreenTile(const MapObject& mapObject) const
{
    IsoCell found{0, 0};
    if (Map == nullptr || Map->TileMatrix == nullptr) {
        return found;
    }
    mapObject.ForAllInsideTiles([&](IsoCell cell) {
        if (Map->TileMatrix->GetTileType(cell) != TileBaseType::Ground) {
            return true;
        }
        found = cell;
        return false;
    });
    return found;
}

// Tries the centre and one cell off each of the four sides, then the footprint with a margin of 1,
// then gives the centre whether free or not. At position (10, 10) with width 4 and height 2 the
// side cells are (8, 11), (11, 9), (8, 7) and (5, 9).
IsoCell MapRoadsComponent::GetFirstGreenOrCenterPosition(const MapObject* mapObject) const
{
    const MapBase* container = mapObject != nullptr ? mapObject->Container() : nullptr;
    if (mapObject == nullptr || container == nullptr) {
        GameLogger::error("mapObject '" + (mapObject != nullptr ? mapObject->ToString() : std::string("null"))
            + "' or containter '" + (container != nullptr ? container->GetGameObject().Name() : std::string("null"))
            + "' was null");
        return {0, 0};
    }
    const IsoCell p = mapObject->Position();
    const int w = mapObject->Width();
    const int h = mapObject->Height();
    std::array<IsoCell, 5> candidates{{mapObject->CenterPosition(),
        {p.x - w / 2, p.y + 1},
        {p.x + 1, p.y - h / 2},
        {p.x - w / 2, p.y - h - 1},
        {p.x - w - 1, p.y - h / 2}}};
    // Without a player the listed order stands and the centre is tried first. The sort is stable,
    // so of two equally near cells the one listed first is tried first.
    if (const MapObject* player = container->Player.Get()) {
        const IsoCell from = player->Position();
        // Distances closer than a hundredth count as equal.
        std::stable_sort(candidates.begin(), candidates.end(), [from](IsoCell a, IsoCell b) {
            return static_cast<int>((IsoGrid::Distance(a, from) - IsoGrid::Distance(b, from)) * 100.0) < 0;
        });
    }
    for (const IsoCell candidate : candidates) {
        if (IsGreenTile(candidate)) {
            return candidate;
        }
    }
    IsoCell around{0, 0};
    mapObject->ForAllInsideTiles(
        [&](IsoCell cell) {
            if (!IsGreenTile(cell)) {
                return true;
            }
            around = cell;
            return false;
        },
        1);
    // (0, 0) also stands for no cell found.
    return around != IsoCell{0, 0} ? around : mapObject->CenterPosition();
}

// The joined path repeats cells, so its length is not a count of steps. If neither end can start a
// wave and the two are neighbours, the pieces {a}, {a, a, b} and {b} give a, a, a, b, b.
MapRoadsComponent::Path MapRoadsComponent::GetRoadPath(IsoCell fromPos, IsoCell toPos, bool diagonalAllowed) const
{
    BeginSearch();
    Path path = GetPathToNearestRoad(fromPos, diagonalAllowed);
    // FloodedWithoutRoad reads the wave that the search from fromPos has just left, so nothing may
    // spread in between. When it holds, the second flood is saved, with the result it would have
    // had. The reversal below makes this piece run from the road to the goal.
    Path toRoad = FloodedWithoutRoad(fromPos, toPos, path) ? Path{toPos} : GetPathToNearestRoad(toPos, diagonalAllowed);
    std::reverse(toRoad.begin(), toRoad.end());
    IsoCell a = path.back();
    IsoCell b = toRoad.front();
    // (0, 0) is read as no cell, and the middle piece then starts at the path's own end.
    if (a == IsoCell{0, 0}) {
        a = fromPos;
    }
    if (b == IsoCell{0, 0}) {
        b = toPos;
    }
    const Path middle = GetPathAlongRoads(a, b, diagonalAllowed);
    path.insert(path.end(), middle.begin(), middle.end());
    path.insert(path.end(), toRoad.begin(), toRoad.end());
    return path;
}

// Scans the whole path and lets later hits replace earlier ones, so the obstacle nearest the goal
// wins. With blockers at indexes 3 and 7 of ten cells, the result is cells 7 to 9. An obstacle
// covering several path cells is cut at the last of them.
MapRoadsComponent::Path MapRoadsComponent::TrimPathToMapObject(const Path& path, MapObjectStory*& mapObjectStory) const
{
    mapObjectStory = nullptr;
    if (Map == nullptr) {
        return path;
    }
    std::size_t blockedAt = 0;
    for (std::size_t index = 0; index < path.size(); ++index) {
        for (MapObject* object : Map->MapObjectsOn(path[index])) {
            auto* story = dynamic_cast<MapObjectStory*>(object);
            if (story != nullptr && IsBlocker(*story)) {
                mapObjectStory = story;
                blockedAt = index;
            }
        }
    }
    if (mapObjectStory == nullptr) {
        return path;
    }
    return Path(path.begin() + static_cast<std::ptrdiff_t>(blockedAt), path.end());
}

// The null tests come first because the later ones dereference the object and its record. Unlike
// IsBlocker, this asks nothing about clicks left or a removal task.
bool MapRoadsComponent::IsOppenedMapObject(const MapObjectStory* storyObject) const
{
    return storyObject != nullptr && storyObject->UserMapObject != nullptr && !storyObject->UserMapObject->IsRemoved
        && !MapObjectLockKeysComponent::HasKeys(*storyObject) && MapObjectUnderCloudComponent::IsAvailableFor(*storyObject)
        && storyObject->IsShowed();
}

bool MapRoadsComponent::HasStaticObjects(IsoCell pos) const
{
    if (Map == nullptr || Map->TileMatrix == nullptr || !Map->TileMatrix->IsTileExist(pos)) {
        return false;
    }
    // Any map object counts here, one without a model too.
    return std::ranges::any_of(Map->TileMatrix->GetTileObjects(pos), [](const IsoObject* isoObject) {
        const auto* object = dynamic_cast<const MapObject*>(isoObject);
        const auto* lockKeys = object != nullptr ? object->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
        return lockKeys != nullptr && object->IsShowed() && lockKeys->HasKey(STATIC_KEY);
    });
}

// Shows the whole path, whatever stands on it, without diagonal steps. Map must be set: it is used
// here untested.
engine::Promise<void> MapRoadsComponent::ShowPlayerPathToPoint(MapObject& mapObject)
{
    const IsoCell to = GetFirstGreenOrCenterPosition(&mapObject);
    Path path = GetRoadPath(PlayerCell(), to, false);
    return Map->AddMapComponent<MapPathComponent>().ShowPath(std::move(path), mapObject.CenterPosition());
}

// Only a MapObjectStory can count as opened, so another kind of object gets a path. With no
// blocker on the way the path is shown forwards, as ShowPlayerPathToPoint does.
engine::Promise<void> MapRoadsComponent::ShowPlayerPathToPointReverse(MapObject& mapObject)
{
    auto& guide = Map->AddMapComponent<MapPathComponent>();
    auto* story = dynamic_cast<MapObjectStory*>(&mapObject);
    if (story != nullptr && IsOppenedMapObject(story)) {
        return guide.ShowPoint(mapObject.CenterPosition());
    }
    const IsoCell to = GetFirstGreenOrCenterPosition(&mapObject);
    MapObjectStory* blocker = nullptr;
    Path path = TrimPathToMapObject(GetRoadPath(PlayerCell(), to, false), blocker);
    if (blocker != nullptr) {
        return guide.ShowPathReverse(std::move(path), mapObject.CenterPosition(), blocker);
    }
    return guide.ShowPath(std::move(path), mapObject.CenterPosition());
}

// The area covers grid and roads together: a grid from (0, 0) to (9, 9) and a road at (12, 4) give
// (0, 0) to (12, 9). This keeps IndexOf valid for each road cell marked below.
void MapRoadsComponent::BeginSearch() const
{
    IsoCell low{INT_MAX, INT_MAX};
    IsoCell high{INT_MIN, INT_MIN};
    const auto widen = [&](IsoCell cell) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    };
    const IsoTileMatrixAbstract* grid = Map != nullptr ? Map->TileMatrix.get() : nullptr;
    // A grid whose minimum lies above its maximum counts as none, which keeps the column count
    // below positive.
    const bool withGrid = grid != nullptr && grid->MinTile.x <= grid->MaxTile.x && grid->MinTile.y <= grid->MaxTile.y;
    if (withGrid) {
        widen(grid->MinTile);
        widen(grid->MaxTile);
    }
    for (const auto& [cell, road] : Roads) {
        widen(cell);
    }
    _wave.SetArea(low, high);
    // Clears the marks of the last search. It has to follow SetArea, which settles the cell count.
    _kinds.assign(_wave.CellCount(), 0);
    if (withGrid) {
        ReadGround(*grid);
        // Widened before subtracting, so that far apart bounds cannot overflow an int. From -2 to
        // 5 there are 8 columns, and the fourth row starts at offset 24.
        const auto columns = static_cast<std::ptrdiff_t>(grid->MaxTile.x) - grid->MinTile.x + 1;
        for (int y = grid->MinTile.y; y <= grid->MaxTile.y; ++y) {
            const auto row = _ground.begin() + (static_cast<std::ptrdiff_t>(y) - grid->MinTile.y) * columns;
            // Relies on neighbours in x having neighbouring indexes. The copy overwrites whole
            // values, so the static and road bits must be added after it.
            std::copy(row, row + columns, _kinds.begin() + _wave.IndexOf({grid->MinTile.x, y}));
        }
        MarkStaticCells();
    }
    for (const auto& [cell, road] : Roads) {
        _kinds[static_cast<std::size_t>(_wave.IndexOf(cell))] |= ROAD_CELL_ROAD;
    }
}

void MapRoadsComponent::ReadGround(const IsoTileMatrixAbstract& grid) const
{
    // A grid's tile types are set when it loads and never change.
    if (_groundOf == &grid && _groundMin == grid.MinTile && _groundMax == grid.MaxTile) {
        return;
    }
    _groundOf = &grid;
    _groundMin = grid.MinTile;
    _groundMax = grid.MaxTile;
    _ground.clear();
    // x runs innermost to give the row layout BeginSearch copies from: with a minimum of (0, 0)
    // and 8 columns, cell (3, 2) lands at 2 * 8 + 3 = 19.
    for (int y = grid.MinTile.y; y <= grid.MaxTile.y; ++y) {
        for (int x = grid.MinTile.x; x <= grid.MaxTile.x; ++x) {
            _ground.push_back(grid.IsTileExist(x, y) && grid.IsGroundTile(x, y) ? ROAD_CELL_GROUND : 0);
        }
    }
}

void MapRoadsComponent::MarkStaticCells() const
{
    // Only cells under a shown object locked "static" can hold one; each is
    // asked of the grid as the road search asks it.
    for (IsoObject* child : Map->Children) {
        const auto* object = dynamic_cast<const MapObject*>(child);
        const auto* lockKeys = object != nullptr ? object->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
        if (lockKeys == nullptr || !object->IsShowed() || !lockKeys->HasKey(STATIC_KEY)) {
            continue;
        }
        object->ForAllInsideTiles([this](IsoCell cell) {
            // A footprint may reach beyond the area, where IndexOf has no place in _kinds, so
            // Holds goes first. The footprint alone marks nothing: the grid must also list a
            // static object on the cell.
            if (_wave.Holds(cell) && HasStaticObjects(cell)) {
                _kinds[static_cast<std::size_t>(_wave.IndexOf(cell))] |= ROAD_CELL_STATIC;
            }
            return true;
        });
    }
}

// Gives the path from start to the road cell the wave meets first, or {start} when it meets none.
// A road must also be ground and free of static objects: kind 10 ends the wave, while 8 and 14 are
// refused. The start is not tested, so standing on a road does not end the search.
MapRoadsComponent::Path MapRoadsComponent::GetPathToNearestRoad(IsoCell start, bool diagonalAllowed) const
{
    if (!_wave.CanStartAt(start)) {
        return {start};
    }
    // The first road cell ends the wave: every later cell would be refused.
    int roadPoint = -1;
    _wave.Spread(start, diagonalAllowed, [&](int cell, int) {
        const std::uint8_t kind = _kinds[static_cast<std::size_t>(cell)];
        if ((kind & ROAD_CELL_STATIC) != 0 || (kind & ROAD_CELL_GROUND) == 0) {
            return CellWave::Answer::Refuse;
        }
        if ((kind & ROAD_CELL_ROAD) != 0) {
            roadPoint = cell;
            return CellWave::Answer::Last;
        }
        return CellWave::Answer::Accept;
    });
    return roadPoint >= 0 ? _wave.PathTo(_wave.CellAt(roadPoint)) : Path{start};
}

bool MapRoadsComponent::FloodedWithoutRoad(IsoCell fromPos, IsoCell toPos, const Path& fromRoad) const
{
    // A road found gives the start twice and the road.
    if (fromRoad.size() != 1 || !_wave.CanStartAt(fromPos) || toPos == fromPos || !_wave.Reached(toPos)) {
        return false;
    }
    // Decides whether a wave from toPos could have found a road at fromPos. Only kind 10 allows
    // that and gives false; 2 is no road, and 8 and 14 cannot be entered, so they give true.
    const std::uint8_t start = _kinds[static_cast<std::size_t>(_wave.IndexOf(fromPos))];
    const bool enterable = (start & ROAD_CELL_GROUND) != 0 && (start & ROAD_CELL_STATIC) == 0;
    return !enterable || (start & ROAD_CELL_ROAD) == 0;
}

MapRoadsComponent::Path MapRoadsComponent::GetPathAlongRoads(IsoCell a, IsoCell b, bool diagonalAllowed) const
{
    // The wave never tests its own start, so from a to itself it would flood
    // every reachable cell only to give the path it starts with.
    if (a == b) {
        return {a, a};
    }
    if (!_wave.CanStartAt(a)) {
        return GetPathFromAfar(a, b, diagonalAllowed);
    }
    // If either end is a road, the cells between must all be roads; otherwise ground will do. The
    // test looks at one bit, so a static object does not stop this wave: ground under one is 6 and
    // still passes.
    const std::uint8_t allowed = IsRoad(a) || IsRoad(b) ? ROAD_CELL_ROAD : ROAD_CELL_GROUND;
    // The goal is accepted whatever its kind, so an end off the road can be reached from a road
    // cell beside it. A goal outside the area becomes -1, which matches no cell.
    const int goal = _wave.Holds(b) ? _wave.IndexOf(b) : -1;
    // Reaching b ends the wave: every later cell would be refused.
    _wave.Spread(a, diagonalAllowed, [&](int cell, int) {
        if (cell == goal) {
            return CellWave::Answer::Last;
        }
        return (_kinds[static_cast<std::size_t>(cell)] & allowed) != 0 ? CellWave::Answer::Accept : CellWave::Answer::Refuse;
    });
    Path path = _wave.PathTo(b);
    // A path of one cell or fewer means b was not reached; the farm editor then draws how far the
    // wave came.
    if (BuildSettings::IsFarmEditor() && path.size() <= 1) {
        Path reachedCells;
        reachedCells.reserve(_wave.ReachedCells().size());
        for (const int cell : _wave.ReachedCells()) {
            reachedCells.push_back(_wave.CellAt(cell));
        }
        DrawReached(reachedCells);
    }
    return path;
}

// From (20, 5), the goal (21, 5) gives {a, a, b}, with the start doubled as in the wave's own
// paths. The goal (21, 6) does so only with diagonals allowed; otherwise the result is {b} alone.
MapRoadsComponent::Path MapRoadsComponent::GetPathFromAfar(IsoCell a, IsoCell b, bool diagonalAllowed) const
{
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    if (dx + dy == 1 || (diagonalAllowed && dx == 1 && dy == 1)) {
        return {a, a, b};
    }
    if (BuildSettings::IsFarmEditor()) {
        DrawReached({a});
    }
    return {b};
}

void MapRoadsComponent::DrawReached(const Path& reachedCells) const
{
    Map->AddMapComponent<MapBusyTilemapComponent>().DrawByTiles(reachedCells, true);
}

// Removable story objects leave a cell free, since a path may end on something that can be
// cleared. Objects that are no story object, or have no entity, do not block either.
bool MapRoadsComponent::IsGreenTile(IsoCell cell) const
{
    if (Map == nullptr || Map->TileMatrix == nullptr || !Map->TileMatrix->IsTileExist(cell)) {
        return false;
    }
    const bool blocked = std::ranges::any_of(Map->MapObjectsOn(cell), [](const MapObject* object) {
        const auto* story = dynamic_cast<const MapObjectStory*>(object);
        const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
        return entity != nullptr && !entity->IsRemovable();
    });
    return !blocked && Map->TileMatrix->IsGroundTile(cell);
}

// A missing removal task does not rule an object out, but a missing record does, as does one with
// no clicks left. The record is tested for null before its fields are read.
bool MapRoadsComponent::IsBlocker(const MapObjectStory& story)
{
    const auto* removeTask = story.GetMapComponent<MapObjectRemoveTaskComponent>();
    const UserMapStoryObject* record = story.StoryObject();
    return story.GetMapComponent<StoryObjectJungleComponent>() != nullptr && (removeTask == nullptr || removeTask->CanRemove())
        && MapObjectUnderCloudComponent::IsAvailableFor(story) && record != nullptr && record->GetClickCountLeft() > 0 && !record->IsRemoved
        && !MapObjectLockKeysComponent::HasKeys(story) && story.IsShowed();
}

bool MapRoadsComponent::ExistsAndGround(IsoCell cell) const
{
    return Map != nullptr && Map->TileMatrix != nullptr && Map->TileMatrix->IsTileExist(cell)
        && Map->TileMatrix->IsGroundTile(cell);
}

// Without a map or player this gives (0, 0), and the path is then searched from that cell.
IsoCell MapRoadsComponent::PlayerCell() const
{
    const MapObject* player = Map != nullptr ? Map->Player.Get() : nullptr;
    return player != nullptr ? player->Position() : IsoCell{0, 0};
}
