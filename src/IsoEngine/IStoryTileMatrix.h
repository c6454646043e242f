#pragma once
// What the tile matrix of a story island adds: the objects that stand inside
// the story tile of a cell, so that a walker can ask whether a cell is taken.

#include "IsoEngine/IsoCell.h"

#include <vector>

class IsoObject;

class IStoryTileMatrix {
public:
    virtual ~IStoryTileMatrix() = default;
    virtual std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const = 0;
};
