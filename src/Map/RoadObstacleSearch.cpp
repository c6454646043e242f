/*
 * Picks one story object worth clearing by chaining wave walks over map cells, each starting from
 * the cell the one before it returned. The chain runs from the player or camera to an opened cell,
 * on to a road, along the clouded road to its end, and from there to the first removable object. A
 * quest target can cut this short when it is in reach; otherwise its road is added to the set that
 * the road tests consult, which changes how the later walks see the map. The cell tests are small
 * predicates handed to the two walk functions, and a missing map component makes them answer false
 * rather than fail.
 */
#include "Map/RoadObstacleSearch.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "IsoEngine/PathFinder.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapLastRemovedComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectLocation.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include <algorithm>
#include <optional>

// The roads component is looked up once here and may be null, so each use of _roads checks it. The
// map is held by reference and must outlive this object.
RoadObstacleSearch::RoadObstacleSearch(const MapBase& map) : _map(map), _roads(map.GetMapComponent<MapRoadsComponent>()) {}

MapObjectStory* RoadObstacleSearch::GetRoadMapObjectToRemove()
{
    // SearchCentre dereferences the player without a check of its own, so this has to come first.
    if (_map.Player.Get() == nullptr) {
        return nullptr;
    }
    MapObjectStory* target = GetQuestTarget();
    const IsoCell start = RoadStart(SearchCentre());
    if (target != nullptr) {
        if (InReach(*target)) {
            return target;
        }
        // Must precede the walks below: IsRoad also accepts these cells, so they can count as
        // clouded road, and static objects on them no longer block.
        AddQuestRoad(*target, start);
    }
    // The object is handed out through the capture, as the walk's returned cell cannot tell a find
    // from its fallback to the start. GetFirstPoint stops calling accept after the first success,
    // so a later cell cannot overwrite it.
    MapObjectStory* found = nullptr;
    GetFirstPoint(
        ClosedRoadEnd(start), [this](IsoCell cell) { return IsNotGround(cell); },
        [this, &found](IsoCell cell) {
            found = RemovableOn(cell);
            return found != nullptr;
        });
    return found;
}

IsoCell RoadObstacleSearch::CameraStart() const
{
    const auto* lastRemoved = _map.GetMapComponent<MapLastRemovedComponent>();
    const UserMapObject* removed = lastRemoved != nullptr ? lastRemoved->LastRemovedObject.get() : nullptr;
    const IsoCell removedCell = removed != nullptr ? IsoCell{removed->Position().x, removed->Position().y} : IsoCell{};
    if (removed != nullptr && InCameraView(removedCell)) {
        return removedCell;
    }
    const IsoViewPort* viewPort = _map.ViewPort.Get();
    return viewPort != nullptr ? viewPort->CenterPoint() : IsoCell{};
}

IsoCell RoadObstacleSearch::ClampToMap(IsoCell cell) const
{
    const int width = _map.TileMatrix != nullptr ? _map.TileMatrix->Width() : 0;
    const int height = _map.TileMatrix != nullptr ? _map.TileMatrix->Height() : 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a width of 40, x = 45 becomes 40 and x = -3 becomes 0; without a tile matrix the result
    // is {0, 0}.
    return {std::clamp(cell.x, 0, std::max(width, 0)), std::clamp(cell.y, 0, std::max(height, 0))};
}

IsoCell RoadObstacleSearch::RoadStart(IsoCell from) const
{
    // This walk rejects nothing inside the map, so it may cross static objects; only the second
    // one goes around them. If either finds nothing, its own start is passed on.
    const IsoCell opened = GetFirstPoint(from, {}, [this](IsoCell cell) { return IsOpened(cell); });
    return GetFirstPoint(
        opened, [this](IsoCell cell) { return IsStatic(cell); }, [this](IsoCell cell) { return IsRoad(cell); });
}

bool RoadObstacleSearch::InReach(const MapObject& target) const
{
    return InCameraView(target.Position()) && MapObjectUnderCloudComponent::IsAvailableFor(target);
}

void RoadObstacleSearch::AddQuestRoad(const MapObject& target, IsoCell start)
{
    if (_roads != nullptr) {
        // The path's cells stay in _questRoad for the life of this object, so later searches on it
        // treat them as road too.
        const MapRoadsComponent::Path road = _roads->GetRoadPath(_roads->GetFirstGreenTile(target), start, false);
        _questRoad.insert(road.begin(), road.end());
    }
}

IsoCell RoadObstacleSearch::ClosedRoadEnd(IsoCell start) const
{
    // Without a clouded road to be found, closed is start itself, and the second walk sets out
    // from there.
    const IsoCell closed = GetFirstPoint(
        start, [this](IsoCell cell) { return IsNotGround(cell); }, [this](IsoCell cell) { return IsClosedRoad(cell); });
    return GetLastPoint(closed, [this](IsoCell cell) { return IsRoadEnd(cell); }, ROAD_STRETCH);
}

IsoCell RoadObstacleSearch::GetFirstPoint(
    IsoCell start, const CheckTileDelegate& reject, const CheckTileDelegate& accept) const
{
    std::optional<IsoCell> result;
    // Returning true lets the wave spread on through a cell, false stops it there. Once a result
    // is set every further cell answers false, so the wave dies out. An empty reject turns nothing
    // away and an empty accept takes the first cell not rejected.
    PathFinder::getWave(start, [&](IsoCell cell, int) {
        // Off the grid nothing is taken, so the walk ends where the map does.
        if (result.has_value() || !InsideMap(cell) || (reject && reject(cell))) {
            return false;
        }
        if (accept && !accept(cell)) {
            return true;
        }
        result = cell;
        return false;
    });
    // Cell {0, 0} stands for no place, so finding it counts as finding nothing.
    return result.has_value() && *result != IsoCell{0, 0} ? *result : start;
}

IsoCell RoadObstacleSearch::GetLastPoint(IsoCell start, const CheckTileDelegate& reject, int count) const
{
    IsoCell result = start;
    PathFinder::getWave(start, [&](IsoCell cell, int wave) {
        if (wave >= count || (reject && reject(cell))) {
            return false;
        }
        // Each cell passed overwrites the one before, so the last one visited remains. With a
        // count of 20, cells of waves up to 19 qualify.
        result = cell;
        return true;
    });
    return result;
}

MapObjectStory* RoadObstacleSearch::GetQuestTarget() const
{
    // Only the first object the quest yields is considered: if it is not a story object the result
    // is null, and later tasks are not tried.
    return dynamic_cast<MapObjectStory*>(GetQuestObject(false));
}

MapObject* RoadObstacleSearch::GetQuestObject(bool needOpenBank) const
{
    const auto* quests = _map.UserMap().GetUserMapComponent<UserMapQuestComponent>();
    if (quests == nullptr || quests->UserQuests == nullptr) {
        return nullptr;
    }
    const std::vector<UserQuestAbstract*> open = quests->UserQuests->QuestsToShow();
    // Only the first quest shown counts; if it is of another kind, there is no quest object.
    const auto* quest = open.empty() ? nullptr : dynamic_cast<const UserQuestLocation*>(open.front());
    if (quest == nullptr) {
        return nullptr;
    }
    for (const auto& task : quest->AllTasks) {
        if (task->IsCompleted() || task->LocationTask == nullptr || task->LocationTask->ObjectId == 0) {
            continue;
        }
        MapObject* object = TaskObject(_map.GetById(task->LocationTask->ObjectId), needOpenBank);
        if (object == nullptr) {
            continue;
        }
        // For an object with this component availability alone decides: an available one is passed
        // over whatever energy it has left. The energy test below serves only objects without the
        // component.
        if (const auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>()) {
            if (underCloud->IsAvailable.Value()) {
                continue;
            }
            return object;
        }
        const auto* energy = object->UserMapObject != nullptr
            ? object->UserMapObject->GetUserMapComponent<UserMapObjectEnergyComponent>()
            : nullptr;
        if (energy != nullptr && energy->Energy > 0) {
            return object;
        }
    }
    return nullptr;
}

MapObject* RoadObstacleSearch::TaskObject(MapObject* object, bool needOpenBank) const
{
    const auto* story = dynamic_cast<const MapObjectStory*>(object);
    const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
    // Anything but a locker stands for itself, and a null object comes back as null through this
    // same return.
    if (entity == nullptr || story->GetMapComponent<StoryObjectLockerComponent>() == nullptr) {
        return object;
    }
    for (const ItemCount& need : entity->InItems()) {
        if (Game::Checks != nullptr && Game::Checks->EnoughItems(&need, 1, _map.Id(), needOpenBank)) {
            continue;
        }
        const std::shared_ptr<Item> item = need.GetItem();
        MapObject* place = item != nullptr ? ItemsStoryFastSearchController::GetMapObject(*item) : nullptr;
        // The loop does not stop at the first lacking item, so the last one lacking decides. If
        // its place is not a location, the result is null even when an earlier item had one.
        object = dynamic_cast<MapObjectLocation*>(place) != nullptr ? place : nullptr;
    }
    return object;
}

IsoCell RoadObstacleSearch::SearchCentre() const
{
    const IsoCell player = _map.Player->Position();
    // A player at {0, 0} is taken as not placed yet, and the camera's start is used instead.
    return ClampToMap(player == IsoCell{0, 0} ? CameraStart() : player);
}

bool RoadObstacleSearch::InCameraView(IsoCell cell) const
{
    const IsoViewPort* viewPort = _map.ViewPort.Get();
    return viewPort != nullptr && viewPort->IsSignOfCamera(cell);
}

bool RoadObstacleSearch::InsideMap(IsoCell cell) const
{
    return _map.TileMatrix != nullptr && _map.TileMatrix->IsTileExist(cell);
}

bool RoadObstacleSearch::IsOpened(IsoCell cell) const
{
    const auto* clouds = _map.GetMapComponent<MapCloudsComponent>();
    // Without the clouds component no cell counts as opened.
    return clouds != nullptr && clouds->IsPointOpened(cell);
}

bool RoadObstacleSearch::IsRoad(IsoCell cell) const
{
    return (_roads != nullptr && _roads->IsRoad(cell)) || _questRoad.contains(cell);
}

bool RoadObstacleSearch::IsStatic(IsoCell cell) const
{
    // Keeps cells off the grid from reaching the object lookup.
    if (!InsideMap(cell)) {
        return false;
    }
    return std::ranges::any_of(_map.MapObjectsOn(cell), [](const MapObject* object) {
        const auto* lockKeys = object->GetMapComponent<MapObjectLockKeysComponent>();
        return lockKeys != nullptr && lockKeys->HasKey(MapRoadsComponent::STATIC_KEY);
    });
}

bool RoadObstacleSearch::IsGround(IsoCell cell) const
{
    return InsideMap(cell) && _map.TileMatrix->IsGroundTile(cell);
}

bool RoadObstacleSearch::IsObjectOpened(IsoCell cell) const
{
    return std::ranges::any_of(_map.MapObjectsOn(cell), [](const MapObject* object) {
        const auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>();
        return underCloud != nullptr && underCloud->IsAvailable.Value();
    });
}

MapObjectStory* RoadObstacleSearch::RemovableOn(IsoCell cell) const
{
    const auto* lockZones = _map.GetMapComponent<MapLockZonesComponent>();
    if ((lockZones != nullptr && lockZones->IsPointLocked(cell)) || !IsGround(cell)) {
        return nullptr;
    }
    for (MapObject* object : _map.MapObjectsOn(cell)) {
        auto* story = dynamic_cast<MapObjectStory*>(object);
        if (story != nullptr && IsRemovable(*story)) {
            return story;
        }
    }
    return nullptr;
}

bool RoadObstacleSearch::IsRemovable(const MapObjectStory& story) const
{
    const auto* removeTask = story.GetMapComponent<MapObjectRemoveTaskComponent>();
    const UserMapStoryObject* record = story.StoryObject();
    // Without user data the energy is 0, and since at least one click must be left, nothing is
    // removable then.
    const int energy = Game::User != nullptr && Game::User->StoryEnergy != nullptr ? Game::User->StoryEnergy->Energy() : 0;
    // The energy must cover all the clicks left, not just the next: 3 left pass with 3 energy and
    // fail with 2. A missing remove task is no obstacle, but a missing record is.
    return story.GetMapComponent<StoryObjectJungleComponent>() != nullptr && (removeTask == nullptr || removeTask->CanRemove())
        && record != nullptr && record->GetClickCountLeft() >= 1 && record->GetClickCountLeft() <= energy && !record->IsRemoved
        && !MapObjectLockKeysComponent::HasKeys(story) && story.IsShowed();
}
