#pragma once
// One graphic hit by a pointer raycast.

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Handle<engine::GameObject> Object;
    Handle<engine::Graphic> Target;
    // The sorting unit the graphic was hit in.
    Handle<engine::Canvas> Canvas;
    Vector2 ScreenPosition;
    // The hit object's layer, for callers that pass some layers over.
    int Layer = 0;

    engine::GameObject* GameObject() const { return Object.Get(); }
    bool IsValid() const { return Object.IsAlive(); }
};

} // namespace engine
