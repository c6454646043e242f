#pragma once
// A vertical list of ready-made rows inside a clipped viewport: the rows stack
// from the top, the content grows with them, and whatever does not fit scrolls
// inside the viewport with inertia and elastic edges.

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

class VerticalScrollList {
public:
    // The gap between rows and above the first and below the last.
    static constexpr float ROW_SPACING = 6;

    // Makes `viewport` scroll `content` (one of its children) vertically; the
    // existing scroll of the viewport is reused. Null without either node.
    static engine::ScrollRect* Setup(engine::GameObject* viewport, engine::GameObject* content, float spacing);
    // After rows were added or removed: lays them out now and shows the top.
    static void Refresh(engine::ScrollRect* scroll);
};
