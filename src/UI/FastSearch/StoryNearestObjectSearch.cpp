/*
 * Picks one story object in passes that share the gathered list and three picks held by handle.
 * The caller gathers first and then offers the gathered objects; while NeedsWave says so,
 * WaveStarts and WaveTest drive a walk over the cells, and ConsiderLastResort serves when that
 * finds nothing. Result reads the picks in order of rank and passes over an empty one.
 */
#include "UI/FastSearch/StoryNearestObjectSearch.h"

#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <algorithm>

StoryNearestObjectSearch::StoryNearestObjectSearch(MapBase& island, IsoCell centre, const std::vector<MapObject*>& exceptOf)
    : _island(island), _centre(centre), _exceptOf(exceptOf)
{
    // Without a player's figure PlayerCell gives (0, 0) again, and distances are measured from
    // there.
    if (_centre == IsoCell{0, 0}) {
        _centre = _island.PlayerCell();
    }
}

std::vector<MapObject*> StoryNearestObjectSearch::ObjectsOf(const EntityStory* entity) const
{
    MapBase* map = Island();
    return map != nullptr && entity != nullptr ? map->GetAllByEntity(*entity) : std::vector<MapObject*>{};
}

void StoryNearestObjectSearch::Gather(MapObject* mapObject)
{
    if (mapObject != nullptr && std::find(_exceptOf.begin(), _exceptOf.end(), mapObject) == _exceptOf.end()) {
        // The size is read before the push, so it is the place the object is about to take: with
        // two listed, the third is stored under 2.
        _gatheredIndex.emplace(mapObject, _gathered.size());
        _gathered.emplace_back(mapObject);
    }
}

void StoryNearestObjectSearch::Offer(MapObject* mapObject)
{
    if (mapObject == nullptr || !StorySearchIsland::IsStoryObject(*mapObject)) {
        return;
    }
    const auto* underCloud = mapObject->GetMapComponent<MapObjectUnderCloudComponent>();
    if (underCloud == nullptr || !underCloud->IsAvailable.Value()) {
        return;
    }
    const auto* model = dynamic_cast<const UserMapStoryObject*>(mapObject->UserMapObject.get());
    const int clicks = model != nullptr ? model->GetCompletedClickCount() : 0;
    // With counts of 3, 5 and 5 offered in turn, the second object replaces the first and the
    // third does not: a tie keeps the earlier one.
    if (clicks > 0 && (!_started || clicks > _startedClicks)) {
        _started = mapObject;
        _startedClicks = clicks;
    }
    if (!_started) {
        _candidate = MapBase::GetNearest(_centre, _candidate.Get(), mapObject);
    }
}

bool StoryNearestObjectSearch::NeedsWave() const { return !_started && !_candidate && _island.Clouds() != nullptr; }

std::vector<IsoCell> StoryNearestObjectSearch::WaveStarts() const
{
    const IMapOpenedClouds* clouds = _island.Clouds();
    return clouds != nullptr ? clouds->GetOpenedTilesList() : std::vector<IsoCell>{};
}

PathFinder::WaveTest StoryNearestObjectSearch::WaveTest()
{
    // The returned function points back at this search, which must outlive the wave.
    return [this](IsoCell cell, int) {
        if (!_island.IsTileExist(cell) || _candidate) {
            return false;
        }
        // Objects are met before the ground is tested, so one standing where the player cannot
        // walk can still be picked.
        MeetInside(cell);
        return !_candidate && _island.CanPlayerStandOn(cell);
    };
}

void StoryNearestObjectSearch::ConsiderLastResort(MapObject* mapObject)
{
    // Availability is not asked here, unlike in Offer.
    if (mapObject != nullptr && mapObject->HasMapComponent<MapObjectUnderCloudComponent>()) {
        _lastResort = MapBase::GetNearest(_centre, _lastResort.Get(), mapObject);
    }
}

MapObject* StoryNearestObjectSearch::Result() const
{
    if (MapObject* started = _started.Get()) {
        return started;
    }
    if (MapObject* candidate = _candidate.Get()) {
        return candidate;
    }
    return _lastResort.Get();
}

bool StoryNearestObjectSearch::IsGathered(const MapObject* mapObject) const
{
    // A gone object's address may have been reused by one that was never gathered.
    const auto found = _gatheredIndex.find(mapObject);
    return found != _gatheredIndex.end() && _gathered[found->second].Get() == mapObject;
}

void StoryNearestObjectSearch::MeetInside(IsoCell cell)
{
    for (MapObject* inside : _island.InsideObjects(cell)) {
        if (IsGathered(inside)) {
            _candidate = inside;
            return;
        }
    }
}
