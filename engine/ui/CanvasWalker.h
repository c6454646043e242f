#pragma once
// Walks the graphics of one sorting unit (a canvas and its subtree, without
// the nested canvases that sort on their own) in hierarchy order, which is
// drawing order: parents before children, earlier siblings first. Each graphic
// comes with the combined state of the canvas groups and masks above it.

#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <optional>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

class CanvasWalker {
public:
    struct State {
        CanvasGroup::State Group;
        // Screen-space clip of the masks above; none when nothing clips.
        std::optional<engine::Rect> Clip;
    };
    using Visitor = std::function<void(Graphic& graphic, const State& state)>;

    static void Walk(Canvas& canvas, const Visitor& visit);

    // The screen-space box around a rectangle given in the element's own space.
    static engine::Rect ScreenBounds(const Canvas& canvas, const RectTransform& rect, engine::Rect local);

private:
    static State StateAbove(const Canvas& canvas);
    // The state at `node` (null: none) entered from its root down.
    static State StateDownTo(const Canvas& canvas, const GameObject* node);
    static State Enter(const Canvas& canvas, const GameObject& node, State state);
    static void Visit(Canvas& canvas, GameObject& node, State state, const Visitor& visit);
};

} // namespace engine
