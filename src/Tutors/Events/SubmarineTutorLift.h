#pragma once
// Shows an interface element above a tutorial's backdrop: the element goes
// under the tutorial window at the same place on screen, and comes back under
// its old parent at its old index when the text is done.

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
} // namespace engine

class SubmarineTutorLift {
public:
    // Nothing for a missing element or holder; a second lift first puts the last element back.
    void Lift(engine::GameObject* element, engine::GameObject* holder);
    // Puts the element back once; nothing when it or its old parent is gone.
    void Restore();
    bool IsLifted() const { return _lifted; }

private:
    engine::Handle<engine::GameObject> _element;
    engine::Handle<engine::GameObject> _parent;
    int _siblingIndex = 0;
    bool _lifted = false;
};
