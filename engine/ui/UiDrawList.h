#pragma once
// Lists what the canvases draw this frame, bottom first: the sorting units in
// canvas order, each unit's graphics in hierarchy order. Invisible graphics
// (no alpha left, an empty rectangle, or wholly outside their masks) are left
// out; the others carry the clip of their masks for the renderer.
// A caller that looks for what is missing may keep the graphics whose own
// colour has no alpha, such as a picture still waiting for its art.

#include "engine/ui/UiDrawItem.h"

#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

class UiDrawList {
public:
    // Which graphics of no alpha of their own to list (their tint keeps alpha 0).
    using KeepTransparent = bool (*)(const Graphic& graphic);

    // Brings the canvases up to date first.
    static std::vector<UiDrawItem> Collect(KeepTransparent keep = nullptr);
    // The same list written over items, whose entries' texts keep their storage:
    // a frame drawing what the last one drew allocates nothing.
    static void CollectInto(std::vector<UiDrawItem>& items, KeepTransparent keep = nullptr);

private:
    static void CollectFrom(Canvas& canvas, std::vector<UiDrawItem>& items, std::size_t& used, KeepTransparent keep);
};

} // namespace engine
