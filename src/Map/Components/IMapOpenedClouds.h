#pragma once
// What a story island's clouds tell about the ground they have uncovered: the
// cells opened so far. The map component that draws the clouds answers it.

#include "IsoEngine/IsoCell.h"

#include <algorithm>
#include <vector>

class IMapOpenedClouds {
public:
    virtual ~IMapOpenedClouds() = default;
    virtual std::vector<IsoCell> GetOpenedTilesList() const = 0;
    virtual bool IsPointOpened(IsoCell cell) const
    {
        const std::vector<IsoCell> opened = GetOpenedTilesList();
        return std::find(opened.begin(), opened.end(), cell) != opened.end();
    }
};
