#pragma once
// A polygon through its points, in order, relative to the collider's offset.
// Fewer than three points contain nothing.

#include "engine/scene/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points)
    {
        _points = std::move(points);
        MarkShapeChanged();
    }

protected:
    bool ContainsLocal(Vector2 point) const override;
    Rect LocalBounds() const override;

private:
    std::vector<Vector2> _points;
};

} // namespace engine
