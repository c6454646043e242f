#pragma once
// The world-space UI layer that carries a panel over its map object. It tells
// its panels when it rescales to a new camera zoom, so they can refit.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
} // namespace engine

class FloatingCanvas : public engine::Component {
public:
    // Raised when the canvas takes a new scale for the camera's zoom.
    engine::Event<> OnScaleEvent;

    // Puts the canvas under parent at its origin; a missing parent is ignored.
    void SetParent(engine::GameObject* parent);
};
