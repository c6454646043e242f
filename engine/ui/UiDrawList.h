#pragma once
// Lists what the canvases draw this frame, bottom first: the sorting units in
// canvas order, each unit's graphics in hierarchy order. Invisible graphics
// (no alpha left, an empty rectangle, or wholly outside their masks) are left
// out; the others carry the clip of their masks for the renderer.

#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class Canvas;

class UiDrawList {
public:
    // Brings the canvases up to date first.
    static std::vector<UiDrawItem> Collect();
    static void CollectFrom(Canvas& canvas, std::vector<UiDrawItem>& items);
};

} // namespace engine
