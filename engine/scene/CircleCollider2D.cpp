/*
 * Tests a point against a circle around zero by squared lengths, which needs no root.
 */
#include "engine/scene/CircleCollider2D.h"

namespace engine {

bool CircleCollider2D::ContainsLocal(Vector2 point) const
{
    return point.SqrMagnitude() <= _radius * _radius;
}

Rect CircleCollider2D::LocalBounds() const
{
    return {-_radius, -_radius, 2 * _radius, 2 * _radius};
}

} // namespace engine
