#pragma once
// Rebuilds layouts only where something changed. A change marks the element's
// layout root (the topmost of the unbroken chain of layout groups above it, or
// the element itself when it controls its own layout); marked roots are
// rebuilt the next time the canvases are brought up to date. Marks made while a
// rebuild runs are the rebuild's own placements and are dropped.

namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Marks the object's layout when it is a UI element; plain objects take no part.
    static void MarkLayoutForRebuild(GameObject& object);
    // Rebuilds the layout at and below the element now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildMarked();
};

} // namespace engine
