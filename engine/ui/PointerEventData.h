#pragma once
// The state of one pointer (the mouse or a finger) as the event system passes
// it to handlers: where it is and was pressed, what it is over, what took the
// press and the drag, and whether the press can still become a click.

#include "engine/core/Vector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

struct PointerEventData {
    int PointerId = 0;
    // Screen pixels, origin bottom-left, y up.
    Vector2 Position;
    // Movement since the previous pointer event.
    Vector2 Delta;
    Vector2 PressPosition;

    // The object the pointer is over and the chain of its ancestors that got
    // an enter event.
    Handle<GameObject> PointerEnter;
    std::vector<Handle<GameObject>> Hovered;
    // The object that took the press (its down or click handler), and the
    // object actually hit.
    Handle<GameObject> PointerPress;
    Handle<GameObject> RawPointerPress;
    // The object that takes the drag events of this press.
    Handle<GameObject> PointerDrag;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    // The camera of the canvas hit by the press; null over overlays.
    Handle<Camera> PressEventCamera;

    bool IsPressed = false;
    bool EligibleForClick = false;
    bool Dragging = false;
};

} // namespace engine
