#pragma once
// The walks over a story island's roads and clouds, and the one obstacle worth
// clearing they find: a jungle object at the far end of the still clouded road
// nearest to the player, or on the road toward the current quest's target. The
// dynamite's start cell is found with the same walks. It only reads the map.

#include "IsoEngine/IsoCell.h"

#include <functional>
#include <unordered_set>

class MapBase;
class MapObject;
class MapObjectStory;
class MapRoadsComponent;

class RoadObstacleSearch {
public:
    // A test of one cell.
    using CheckTileDelegate = std::function<bool(IsoCell cell)>;

    // How far along a clouded road the search looks for its end.
    static constexpr int ROAD_STRETCH = 20;

    explicit RoadObstacleSearch(const MapBase& map);

    // None without a player or without an obstacle the player can clear now.
    MapObjectStory* GetRoadMapObjectToRemove();

    // The nearest cell that passes accept, walking over cells that fail it and
    // around rejected ones; start when none does.
    IsoCell GetFirstPoint(IsoCell start, const CheckTileDelegate& reject, const CheckTileDelegate& accept) const;
    // The last cell closer than count waves that is not rejected; start when none.
    IsoCell GetLastPoint(IsoCell start, const CheckTileDelegate& reject, int count) const;

    // The story object a quest task is waiting on, or none.
    MapObjectStory* GetQuestTarget() const;
    // The object the current quest wants opened, or none; with needOpenBank a
    // locker's missing coins or crystals open the bank.
    MapObject* GetQuestObject(bool needOpenBank) const;

    // --- The steps both searches take
    // The last removed object's cell while it is on screen, else the camera's centre cell.
    IsoCell CameraStart() const;
    // Clamped to 0 ... width by 0 ... height, both ends included.
    IsoCell ClampToMap(IsoCell cell) const;
    // The nearest road cell to the nearest opened cell, not crossing static objects.
    IsoCell RoadStart(IsoCell from) const;
    // On screen and out of the clouds: the quest target is reached without a road.
    bool InReach(const MapObject& target) const;
    // From here on the road from the target's first ground cell to start counts as road.
    void AddQuestRoad(const MapObject& target, IsoCell start);
    // The far end, at most ROAD_STRETCH waves away, of the clouded road nearest to start.
    IsoCell ClosedRoadEnd(IsoCell start) const;

    // --- Cell tests
    bool InsideMap(IsoCell cell) const;
    bool IsOpened(IsoCell cell) const;
    bool IsRoad(IsoCell cell) const;
    bool IsStatic(IsoCell cell) const;
    bool IsGround(IsoCell cell) const;
    bool IsNotGround(IsoCell cell) const { return !IsGround(cell) || (IsStatic(cell) && !IsRoad(cell)); }
    bool IsObjectOpened(IsoCell cell) const;
    bool IsClosedRoad(IsoCell cell) const { return !IsOpened(cell) && IsRoad(cell) && !IsObjectOpened(cell); }
    bool IsRoadEnd(IsoCell cell) const { return !IsRoad(cell) || IsOpened(cell) || IsObjectOpened(cell); }

private:
    IsoCell SearchCentre() const;
    bool InCameraView(IsoCell cell) const;
    // The first story object on the cell that the player could start clearing now.
    MapObjectStory* RemovableOn(IsoCell cell) const;
    bool IsRemovable(const MapObjectStory& story) const;
    // What a task's object stands for: the place of an item its locker still lacks.
    MapObject* TaskObject(MapObject* object, bool needOpenBank) const;

    const MapBase& _map;
    const MapRoadsComponent* _roads = nullptr;
    std::unordered_set<IsoCell> _questRoad;
};
