#pragma once
// The pick rules of the story item search, step by step, so that the search at
// once and the search spread over frames run the same steps: gather the
// entities' objects, prefer the available object the player has started most,
// else the nearest available one, else the first reached by walking out from
// the opened clouds, else the nearest object under the clouds at all.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"
#include "UI/FastSearch/StorySearchIsland.h"

#include "engine/scene/Handle.h"

#include <unordered_map>
#include <vector>

class EntityStory;
class MapObject;

class StoryNearestObjectSearch {
public:
    // A centre of (0, 0) stands for the player's cell.
    StoryNearestObjectSearch(MapBase& island, IsoCell centre, const std::vector<MapObject*>& exceptOf);

    // The entity's objects on the map, in the map's order; none for no entity.
    std::vector<MapObject*> ObjectsOf(const EntityStory* entity) const;
    // Adds one object unless it is left out.
    void Gather(MapObject* mapObject);
    const std::vector<engine::Handle<MapObject>>& Gathered() const { return _gathered; }

    // The first pass over one gathered object.
    void Offer(MapObject* mapObject);
    // Whether the wave from the opened clouds has to look further.
    bool NeedsWave() const;
    std::vector<IsoCell> WaveStarts() const;
    // The wave's test of a cell; it notes the first gathered object it meets.
    PathFinder::WaveTest WaveTest();
    // The last resort over one gathered object.
    void ConsiderLastResort(MapObject* mapObject);
    // The started pick, else the candidate, else the last resort; none at all.
    MapObject* Result() const;

    MapBase* Island() const { return _island.Map(); }

private:
    bool IsGathered(const MapObject* mapObject) const;
    void MeetInside(IsoCell cell);

    StorySearchIsland _island;
    IsoCell _centre;
    std::vector<MapObject*> _exceptOf;
    std::vector<engine::Handle<MapObject>> _gathered;
    // Where each gathered object is listed, for the wave's look-ups.
    std::unordered_map<const MapObject*, std::size_t> _gatheredIndex;
    engine::Handle<MapObject> _started;
    int _startedClicks = 0;
    engine::Handle<MapObject> _candidate;
    engine::Handle<MapObject> _lastResort;
};
