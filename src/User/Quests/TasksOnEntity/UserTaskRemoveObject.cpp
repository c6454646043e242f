/*
 * Points the help at the nearest object of several entities. Update turns the task's ids into
 * Entities, Candidates collects their objects from the current map on each call, and GetTarget
 * narrows these to open land and measures from the player's cell. CanGetHelp uses the same
 * collection without the land filter.
 */
#include "User/Quests/TasksOnEntity/UserTaskRemoveObject.h"

#include "Game.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"

#include <algorithm>
#include <cmath>

namespace {

float RemoveObjectDistance(IsoCell from, const MapObject& object)
{
    const int dx = object.Position().x - from.x;
    const int dy = object.Position().y - from.y;
    // Straight-line distance in cells: 3 across and 4 down give 5.
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// On the home farm, the objects on open land when there are any.
std::vector<MapObject*> RemoveObjectOnOpenLand(const MapBase& map, std::vector<MapObject*> objects)
{
    const auto* home = dynamic_cast<const MapHome*>(&map);
    if (home == nullptr || home->Expansions == nullptr) {
        return objects;
    }
    std::vector<MapObject*> open;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(open),
        [home](const MapObject* object) { return home->Expansions->IsTileAvailable(object->Position()); });
    // Falling back to the full list keeps the result non-empty for non-empty input, which
    // GetTarget relies on when it takes the front.
    return open.empty() ? objects : open;
}

} // namespace

UserTaskBase& UserTaskRemoveObject::Update(const ServerTask& record)
{
    UserTaskOnEntity::Update(record);
    // A task without ids keeps the entities it had; otherwise the list is rebuilt, so repeated
    // updates do not pile up.
    if (DataInt) {
        Entities.clear();
        for (const int id : *DataInt) {
            Entities.push_back(CatalogueEntity(id));
        }
    }
    return *this;
}

std::vector<MapObject*> UserTaskRemoveObject::Candidates() const
{
    std::vector<MapObject*> objects;
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return objects;
    }
    for (const auto& entity : Entities) {
        // A null entry is passed over, so one unresolved id does not spoil the others.
        if (entity != nullptr) {
            const std::vector<MapObject*> ofEntity = map->GetAllByEntity(*entity);
            objects.insert(objects.end(), ofEntity.begin(), ofEntity.end());
        }
    }
    return objects;
}

bool UserTaskRemoveObject::CanGetHelp() const { return !Candidates().empty(); }

IsoCell UserTaskRemoveObject::targetPos()
{
    const MapBase* map = Game::Map();
    const MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    // Without a player the distances are measured from a default cell.
    return player != nullptr ? player->Position() : IsoCell{};
}

MapObject* UserTaskRemoveObject::GetTarget() const
{
    std::vector<MapObject*> objects = Candidates();
    // This also covers a missing map, for which Candidates is empty, so the map can be
    // dereferenced below. A single object is returned without the land filter.
    if (objects.size() < 2) {
        return objects.empty() ? nullptr : objects.front();
    }
    objects = RemoveObjectOnOpenLand(*Game::Map(), std::move(objects));
    const IsoCell from = targetPos();
    MapObject* best = objects.front();
    for (MapObject* other : objects) {
        // The earlier object wins a tie.
        if (RemoveObjectDistance(from, *other) < RemoveObjectDistance(from, *best)) {
            best = other;
        }
    }
    return best;
}
