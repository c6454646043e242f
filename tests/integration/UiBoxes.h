#pragma once
// Where a UI node lies on the screen, for tests that check a layout keeps two
// parts apart.

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace ui_boxes {

// The lowest and highest corner of the node's rectangle in world units.
inline std::pair<engine::Vector2, engine::Vector2> Box(engine::GameObject& node)
{
    const auto corners = engine::RectTransform::Ensure(node).WorldCorners();
    engine::Vector2 low{corners[0].x, corners[0].y};
    engine::Vector2 high = low;
    for (const auto& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, high};
}

// The room between two nodes one above the other; below 0 where they overlap in height.
inline float VerticalGap(engine::GameObject& a, engine::GameObject& b)
{
    const auto [aLow, aHigh] = Box(a);
    const auto [bLow, bHigh] = Box(b);
    return std::max(bLow.y - aHigh.y, aLow.y - bHigh.y);
}

// Whether the two rectangles share any area; touching edges do not.
inline bool Overlap(engine::GameObject& a, engine::GameObject& b)
{
    const auto [aLow, aHigh] = Box(a);
    const auto [bLow, bHigh] = Box(b);
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

} // namespace ui_boxes
