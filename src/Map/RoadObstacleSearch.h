#pragma once
// Finds the one obstacle worth clearing on a story island: a jungle object at
// the far end of the still clouded road nearest to the player, or on the road
// toward the current quest's target. It only reads the map.

#include "IsoEngine/IsoCell.h"

#include <functional>
#include <unordered_set>

class MapBase;
class MapObject;
class MapObjectStory;
class MapRoadsComponent;

class RoadObstacleSearch {
public:
    using CellTest = std::function<bool(IsoCell cell)>;

    // How far along a clouded road the search looks for its end.
    static constexpr int ROAD_STRETCH = 20;

    explicit RoadObstacleSearch(const MapBase& map);

    // None without a player or without an obstacle the player can clear now.
    MapObjectStory* GetRoadMapObjectToRemove();

    // The nearest cell that passes accept, walking over cells that fail it and
    // around rejected ones; start when none does.
    IsoCell FirstPoint(IsoCell start, const CellTest& reject, const CellTest& accept) const;
    // The last cell closer than count waves that is not rejected; start when none.
    IsoCell LastPoint(IsoCell start, const CellTest& reject, int count) const;

    // The story object a quest task is waiting on, or none.
    MapObjectStory* GetQuestTarget() const;

private:
    IsoCell SearchCentre() const;
    bool InCameraView(IsoCell cell) const;
    bool InsideMap(IsoCell cell) const;
    bool IsOpened(IsoCell cell) const;
    bool IsRoad(IsoCell cell) const;
    bool IsStatic(IsoCell cell) const;
    bool IsGround(IsoCell cell) const;
    bool IsNotGround(IsoCell cell) const { return !IsGround(cell) || (IsStatic(cell) && !IsRoad(cell)); }
    bool IsObjectOpened(IsoCell cell) const;
    bool IsClosedRoad(IsoCell cell) const { return !IsOpened(cell) && IsRoad(cell) && !IsObjectOpened(cell); }
    // The first story object on the cell that the player could start clearing now.
    MapObjectStory* RemovableOn(IsoCell cell) const;
    bool IsRemovable(const MapObjectStory& story) const;
    // What a task's object stands for: the place of an item its locker still lacks.
    MapObject* TaskObject(MapObject* object) const;

    const MapBase& _map;
    const MapRoadsComponent* _roads = nullptr;
    std::unordered_set<IsoCell> _questRoad;
};
