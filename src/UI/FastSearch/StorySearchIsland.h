#pragma once
// The scene map as the story item search reads it: whether it is a story
// island, which of its objects are story objects, where the player's figure
// stands and may walk, what the clouds have opened and which objects stand
// inside a cell. Every question the search asks the island goes through here.

#include "IsoEngine/IsoCell.h"
#include "engine/scene/Handle.h"

#include <vector>

class IMapOpenedClouds;
class IMapPlayerRoads;
class MapBase;
class MapObject;

class StorySearchIsland {
public:
    // The scene map when it is a story island, else none.
    static MapBase* Current();
    static bool IsIsland(const MapBase* map);
    static bool IsStoryObject(const MapObject& mapObject);

    explicit StorySearchIsland(MapBase& map) : _map(&map) {}

    MapBase* Map() const { return _map.Get(); }
    // (0, 0) without a player's figure.
    IsoCell PlayerCell() const;
    bool IsTileExist(IsoCell cell) const;
    // Whether the player's figure may stand on the ground of that cell.
    bool CanPlayerStandOn(IsoCell cell) const;
    // The story objects inside the cell's story tile; the objects on the cell
    // while the matrix knows no story tiles.
    std::vector<MapObject*> InsideObjects(IsoCell cell) const;
    const IMapOpenedClouds* Clouds() const;
    IMapPlayerRoads* Roads() const;

private:
    engine::Handle<MapBase> _map;
};
