/*
 * Decides where a dynamite may go off and searches for the cell to put a new one on. The search
 * follows the road toward the quest object to a cell, then looks at the story objects standing
 * there. FirstNeeded may send it on to another object, by calling GetDynamitePosition again from
 * that object's cell. The list of used objects is shared by all these nested calls and is what
 * makes them end.
 */
#include "Map/Editor/DynamiteCells.h"

#include "Game.h"
#include "IsoEngine/IStoryTileMatrix.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/Components/IAvailableQuest.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RoadObstacleSearch.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "User/GameChecks.h"
#include "User/Quests/UserTaskLocation.h"

#include <algorithm>

namespace {

bool HoldsObject(const MapBase& map, IsoCell cell, const MapObject& object)
{
    const std::vector<MapObject*> objects = map.MapObjectsOn(cell);
    return std::ranges::find(objects, &object) != objects.end();
}

} // namespace

DynamiteCells::DynamiteCells(const MapBase& map) : _map(map) {}

bool DynamiteCells::CanBlowAt(IsoCell cell) const
{
    const IsoTileMatrixAbstract* tileMatrix = _map.TileMatrix.get();
    // The tile must be known to exist before its type is asked for.
    if (tileMatrix == nullptr || !tileMatrix->IsTileExist(cell)
        || tileMatrix->GetTileType(cell) == TileBaseType::TeleportGround || IsPointLocked(cell)) {
        return false;
    }
    // An opened cell passes whatever stands on it; only a cell under clouds is judged by its
    // objects.
    return IsPointOpened(cell) || CanPlaceByObjects(*tileMatrix, cell);
}

bool DynamiteCells::IsPointLocked(IsoCell cell) const
{
    const auto* lockZones = _map.GetMapComponent<MapLockZonesComponent>();
    // A map without lock zones has no locked cell.
    return lockZones != nullptr && lockZones->IsPointLocked(cell);
}

bool DynamiteCells::IsPointOpened(IsoCell cell) const
{
    const auto* clouds = _map.GetMapComponent<MapCloudsComponent>();
    return clouds == nullptr || clouds->IsPointOpened(cell);
}

bool DynamiteCells::CanPlaceByObjects(const IsoTileMatrixAbstract& tileMatrix, IsoCell cell) const
{
    // An empty cell under clouds is refused: there has to be an object to blow up.
    if (!tileMatrix.IsTileWithObjects(cell)) {
        return false;
    }
    for (IsoObject* object : tileMatrix.GetTileObjects(cell)) {
        const auto* mapObject = dynamic_cast<const MapObject*>(object);
        const auto* underCloud = mapObject != nullptr ? mapObject->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr;
        // One map object that has no cloud component, or whose component is not available yet,
        // refuses the whole cell. Objects that are not map objects do not count.
        if (mapObject != nullptr && (underCloud == nullptr || !underCloud->IsAvailable.Value())) {
            return false;
        }
    }
    // Objects inside the story tile are listed apart from those on it, and any map object among
    // them refuses the cell too.
    if (const auto* storyMatrix = dynamic_cast<const IStoryTileMatrix*>(&tileMatrix)) {
        const std::vector<IsoObject*> inside = storyMatrix->GetStoryTileInsideObjects(cell);
        return std::ranges::none_of(inside, [](IsoObject* object) { return dynamic_cast<MapObject*>(object) != nullptr; });
    }
    return true;
}

IsoCell DynamiteCells::GetDynamitePosition() const
{
    UsedObjects usedObjects;
    // The cell (0, 0) stands for no start, so the search begins at the camera.
    return GetDynamitePosition({0, 0}, usedObjects);
}

IsoCell DynamiteCells::GetDynamitePosition(IsoCell startPosition, UsedObjects& usedObjects) const
{
    RoadObstacleSearch search(_map);
    // A quest object that is not a story object is treated as no quest, and the search then runs
    // from the start cell alone.
    auto* quest = dynamic_cast<MapObjectStory*>(GetQuestObject());
    const IsoCell start = search.ClampToMap(startPosition == IsoCell{0, 0} ? search.CameraStart() : startPosition);
    IsoCell position = search.RoadStart(start);
    if (quest != nullptr) {
        const auto* roads = _map.GetMapComponent<MapRoadsComponent>();
        // A quest object already in reach needs no search: its first green tile is the answer, or
        // its own cell on a map without roads.
        if (search.InReach(*quest)) {
            return roads != nullptr ? roads->GetFirstGreenTile(*quest) : quest->Position();
        }
        search.AddQuestRoad(*quest, position);
    }
    position = search.ClosedRoadEnd(position);
    position = search.GetFirstPoint(
        position, [&search](IsoCell cell) { return search.IsNotGround(cell); },
        [&search](IsoCell cell) { return search.IsOpened(cell); });
    for (MapObject* object : _map.MapObjectsOn(position)) {
        auto* story = dynamic_cast<MapObjectStory*>(object);
        // Visited objects are passed over. Without this, two objects that each wait for the other
        // would send the search round for ever.
        if (story == nullptr || std::ranges::find(usedObjects, object) != usedObjects.end()) {
            continue;
        }
        // Entered before FirstNeeded is asked, because the nested searches must already see it as
        // visited.
        usedObjects.push_back(object);
        IsoCell needed;
        if (FirstNeeded(*story, usedObjects, needed)) {
            return needed;
        }
    }
    // Nothing on the cell has to wait for another object, so the cell itself is the answer.
    return position;
}

MapObject* DynamiteCells::GetQuestObject() const { return RoadObstacleSearch(_map).GetQuestObject(true); }

bool DynamiteCells::FirstNeeded(MapObjectStory& story, UsedObjects& usedObjects, IsoCell& position) const
{
    // The quest before the object's own must be played first: its next task's object.
    const auto* removeTask = story.GetMapComponent<MapObjectRemoveTaskComponent>();
    const std::shared_ptr<IAvailableQuest> previous = removeTask != nullptr ? removeTask->GetPrevAvailableQuest() : nullptr;
    const UserTaskLocation* task = previous != nullptr ? previous->getFirstNotCompletedTask() : nullptr;
    // An ObjectId of 0 names no object. Such a task, or one whose object the map does not find,
    // leaves the decision to the locker check below.
    const MapObject* taskObject = task != nullptr && task->LocationTask != nullptr && task->LocationTask->ObjectId != 0
        ? _map.GetById(task->LocationTask->ObjectId)
        : nullptr;
    if (taskObject != nullptr) {
        position = GetDynamitePosition(taskObject->Position(), usedObjects);
        // The earlier quest settles it: the missing items of a locker are not looked at in this
        // case.
        return true;
    }
    // A locker waits for its items: the search goes on from where a missing one is had.
    const EntityStory* entity = story.StoryEntity();
    if (story.GetMapComponent<StoryObjectLockerComponent>() == nullptr || entity == nullptr) {
        return false;
    }
    for (const ItemCount& need : entity->InItems()) {
        // Without GameChecks each item counts as missing, so its source is still searched for.
        if (Game::Checks != nullptr && Game::Checks->EnoughItems(&need, 1, _map.Id(), true)) {
            continue;
        }
        const std::shared_ptr<Item> item = need.GetItem();
        MapObject* source = item != nullptr ? ItemsStoryFastSearchController::GetMapObject(*item, usedObjects) : nullptr;
        // An item with no known source on the map is skipped, and the next missing one is tried.
        if (source == nullptr) {
            continue;
        }
        const IsoCell found = GetDynamitePosition(source->Position(), usedObjects);
        // The nested search counts only if it ends on a cell that holds this same object;
        // otherwise the next item is tried. What the nested search visited stays in usedObjects
        // either way.
        if (HoldsObject(_map, found, story)) {
            position = found;
            return true;
        }
    }
    return false;
}
