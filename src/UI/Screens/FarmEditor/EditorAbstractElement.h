#pragma once
// One link of a chain of action elements drawn in the farm editor: each
// element starts where the one before it ends, its end marked by its
// "endPoint" node in its own space.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
} // namespace engine

class EditorAbstractElement : public engine::Component {
public:
    // Set on the template; the child "endPoint" when not set.
    engine::Handle<engine::GameObject> endPoint;

    // Where the element ends, in its own space; (0, 0, 0) without an end point.
    engine::Vector3 EndPosition() const;

    // The kinds of element draw their own content; the base has none.
    virtual void Draw(engine::Vector3) {}
    // Shows the element at localPosition and moves localPosition to its end.
    void DrawAsActive(engine::Vector3& localPosition);
    // Hides the element; the next one starts where this one would have.
    void DrawAsInactive(engine::Vector3& localPosition);

protected:
    void Awake() override;
};
