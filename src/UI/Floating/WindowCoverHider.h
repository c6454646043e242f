#pragma once
// Hides a canvas drawn on the map (an object's bubble or alarm, a tutorial's
// hand) while an open window's panel covers part of it: the sliver left beside
// the window would name or point at what the window hides. Its canvas comes
// back as soon as nothing covers it.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

class WindowCoverHider : public engine::Component {
public:
    // Gives the world-space canvas on the node the rule, once.
    static void Attach(engine::GameObject& canvasNode);
    // Whether one of the windows' rectangles (screen pixels, y up) lies over
    // part of what the node draws through the camera; touching edges do not.
    static bool Covered(const engine::GameObject& node, const engine::Camera& camera, const std::vector<engine::Rect>& windows);

protected:
    void LateUpdate() override;

private:
    // The canvas was switched off here, not by its owner.
    bool _hidden = false;
};
