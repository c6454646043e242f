#pragma once
// A story island's roads as a guide: they light up the way from the player's
// figure to an object. The map component that holds the roads answers it.

#include "engine/core/Promise.h"

class MapObject;

class IMapPlayerRoads {
public:
    virtual ~IMapPlayerRoads() = default;
    virtual engine::Promise<void> ShowPlayerPathToPointReverse(MapObject& mapObject) = 0;
};
