#pragma once
// A circle around the collider's offset (an ellipse under a non-uniform scale).

#include "engine/scene/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius)
    {
        _radius = radius;
        MarkShapeChanged();
    }

protected:
    bool ContainsLocal(Vector2 point) const override;
    Rect LocalBounds() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
