#pragma once
// The inside area of a story object: the rectangle of InsideSize cells that
// ends at its InsidePos. The story tile matrices index objects by it.

#include "IsoEngine/IsoCell.h"

#include <optional>

class IsoObject;

struct StoryInsideArea {
    IsoCell Min;
    IsoCell Max;

    // None for an object that is no story object.
    static std::optional<StoryInsideArea> Of(const IsoObject& isoObject);

    bool Contains(int x, int y) const { return x >= Min.x && x <= Max.x && y >= Min.y && y <= Max.y; }
    // Calls visit for each cell of the area inside [low, high].
    template <typename F>
    void ForCellsWithin(IsoCell low, IsoCell high, F visit) const
    {
        for (int x = Min.x > low.x ? Min.x : low.x; x <= (Max.x < high.x ? Max.x : high.x); ++x) {
            for (int y = Min.y > low.y ? Min.y : low.y; y <= (Max.y < high.y ? Max.y : high.y); ++y) {
                visit(x, y);
            }
        }
    }
};
