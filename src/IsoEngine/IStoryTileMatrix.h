#pragma once
// The tile matrix of a story island also knows, for each cell, the story
// objects that have that cell inside them.

#include "IsoEngine/IsoCell.h"

#include <vector>

class IsoObject;

class IStoryTileMatrix {
public:
    virtual ~IStoryTileMatrix() = default;
    virtual std::vector<IsoObject*> GetStoryTileInsideObjects(IsoCell cell) const = 0;
};
