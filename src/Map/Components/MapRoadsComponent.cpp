#include "Map/Components/MapRoadsComponent.h"

#include "BuildSettings/BuildSettings.h"
#include "GameLogger.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/PathFinder.h"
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
#include <cstddef>
#include <string>

void MapRoadsComponent::Init(engine::Tilemap& roadsTilemap)
{
    roads = &roadsTilemap;
    roadsTilemap.GetGameObject().SetActive(false);
    const auto low = roadsTilemap.CellBoundsMin();
    const auto high = roadsTilemap.CellBoundsMax();
    for (int x = low.x; x < high.x; ++x) {
        for (int y = low.y; y < high.y; ++y) {
            for (int z = low.z; z < high.z; ++z) {
                if (roadsTilemap.HasTile({x, y, z})) {
                    Roads[{x, y}] = true;
                }
            }
        }
    }
}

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

MapRoadsComponent::Path MapRoadsComponent::GetRoadPath(IsoCell fromPos, IsoCell toPos, bool diagonalAllowed) const
{
    Path path = GetPathToNearestRoad(fromPos, diagonalAllowed);
    Path toRoad = GetPathToNearestRoad(toPos, diagonalAllowed);
    std::reverse(toRoad.begin(), toRoad.end());
    IsoCell a = path.back();
    IsoCell b = toRoad.front();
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

engine::Promise<void> MapRoadsComponent::ShowPlayerPathToPoint(MapObject& mapObject)
{
    const IsoCell to = GetFirstGreenOrCenterPosition(&mapObject);
    Path path = GetRoadPath(PlayerCell(), to, false);
    return Map->AddMapComponent<MapPathComponent>().ShowPath(std::move(path), mapObject.CenterPosition());
}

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

MapRoadsComponent::Path MapRoadsComponent::GetPathToNearestRoad(IsoCell start, bool diagonalAllowed) const
{
    bool found = false;
    IsoCell roadPoint = start;
    const PathFinder::Wave wave = PathFinder::getWave(
        start,
        [&](IsoCell cell, int) {
            if (found || HasStaticObjects(cell) || !ExistsAndGround(cell)) {
                return false;
            }
            if (IsRoad(cell)) {
                roadPoint = cell;
                found = true;
            }
            return true;
        },
        diagonalAllowed);
    return found ? PathFinder::getPathFromWave(wave, roadPoint) : Path{start};
}

MapRoadsComponent::Path MapRoadsComponent::GetPathAlongRoads(IsoCell a, IsoCell b, bool diagonalAllowed) const
{
    // The wave never tests its own start, so from a to itself it would flood
    // every reachable cell only to give the path it starts with.
    if (a == b) {
        return {a, a};
    }
    const bool onRoads = IsRoad(a) || IsRoad(b);
    bool reached = false;
    const PathFinder::Wave wave = PathFinder::getWave(
        a,
        [&](IsoCell cell, int) {
            if (reached) {
                return false;
            }
            if (cell == b) {
                reached = true;
                return true;
            }
            return onRoads ? IsRoad(cell) : ExistsAndGround(cell);
        },
        diagonalAllowed);
    Path path = PathFinder::getPathFromWave(wave, b);
    if (BuildSettings::IsFarmEditor() && path.size() <= 1) {
        Path reachedCells;
        reachedCells.reserve(wave.size());
        for (const auto& [cell, from] : wave) {
            reachedCells.push_back(cell);
        }
        Map->AddMapComponent<MapBusyTilemapComponent>().DrawByTiles(reachedCells, true);
    }
    return path;
}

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

IsoCell MapRoadsComponent::PlayerCell() const
{
    const MapObject* player = Map != nullptr ? Map->Player.Get() : nullptr;
    return player != nullptr ? player->Position() : IsoCell{0, 0};
}
