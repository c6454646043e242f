/*
 * Walks a canvas's subtree depth first and hands each enabled graphic to a visitor, along with the
 * group state and screen clip in force there. The state is first built from the ancestors of the
 * canvas, then passed by value down the recursion, so what one subtree adds does not reach its
 * siblings. A nested canvas that sorts on its own ends the descent at its node.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b)
{
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.XMax(), b.XMax());
    float top = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet get zero width or height, not a negative one: spans 0..10 and
    // 20..30 give left 20, right 10, width 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool IsOwnSortingUnit(const GameObject& node, const Canvas& walked)
{
    bool own = false;
    node.ForEachComponent<Canvas>([&own, &walked](const Canvas& canvas) {
        // The walked canvas is exempt; as a sorting unit itself it would otherwise stop its own
        // walk at the root.
        own = own || (&canvas != &walked && canvas.IsActiveAndEnabled() && canvas.IsSortingUnit());
    });
    return own;
}

} // namespace

void CanvasWalker::Walk(Canvas& canvas, const Visitor& visit)
{
    GameObject& root = canvas.GetGameObject();
    if (root.ActiveInHierarchy()) {
        Visit(canvas, root, StateAbove(canvas), visit);
    }
}

Rect CanvasWalker::ScreenBounds(const Canvas& canvas, const RectTransform& rect, Rect local)
{
    const Vector2 corners[] = {{local.x, local.y}, {local.x, local.YMax()}, {local.XMax(), local.YMax()}, {local.XMax(), local.y}};
    // The box starts from a real corner, because starting from zero would stretch it to the screen
    // origin. All four corners are measured since rotation can put an extreme at any of them.
    Vector2 low = canvas.WorldToScreenPoint(rect.TransformPoint(Vector3(corners[0])));
    Vector2 high = low;
    for (Vector2 corner : corners) {
        Vector2 screen = canvas.WorldToScreenPoint(rect.TransformPoint(Vector3(corner)));
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

CanvasWalker::State CanvasWalker::StateAbove(const Canvas& canvas)
{
    return StateDownTo(canvas, canvas.GetGameObject().Parent());
}

CanvasWalker::State CanvasWalker::StateDownTo(const Canvas& canvas, const GameObject* node)
{
    // The root's state first, then each node's below it.
    return node == nullptr ? State{} : Enter(canvas, *node, StateDownTo(canvas, node->Parent()));
}

CanvasWalker::State CanvasWalker::Enter(const Canvas& canvas, const GameObject& node, State state)
{
    node.ForEachComponent<CanvasGroup>([&state](const CanvasGroup& group) {
        if (group.IsActiveAndEnabled()) {
            state.Group = group.Apply(state.Group);
        }
    });
    node.ForEachComponent<RectMask2D>([&state, &canvas](const RectMask2D& mask) {
        if (mask.IsActiveAndEnabled()) {
            Rect clip = ScreenBounds(canvas, RectTransform::Ensure(mask.GetGameObject()), mask.LocalClipRect());
            state.Clip = state.Clip ? Intersect(*state.Clip, clip) : clip;
        }
    });
    return state;
}

void CanvasWalker::Visit(Canvas& canvas, GameObject& node, State state, const Visitor& visit)
{
    if (!node.ActiveInHierarchy() || IsOwnSortingUnit(node, canvas)) {
        return;
    }
    // Entered before the graphics are visited, so a group or mask also affects the graphics on its
    // own node.
    state = Enter(canvas, node, state);
    node.ForEachComponent<Graphic>([&visit, &state](Graphic& graphic) {
        if (graphic.IsActiveAndEnabled()) {
            visit(graphic, state);
        }
    });
    // By index: a copy of the children list, node after node, was most of a
    // frame's allocations.
    for (std::size_t child = 0; child < node.ChildCount(); ++child) {
        Visit(canvas, node.GetChild(child), state, visit);
    }
}

} // namespace engine
