/*
 * Tests and bounds a rectangle of the set size around zero; the base class applies the offset.
 */
#include "engine/scene/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 point) const
{
    return std::fabs(point.x) <= _size.x / 2 && std::fabs(point.y) <= _size.y / 2;
}

Rect BoxCollider2D::LocalBounds() const
{
    return {-_size.x / 2, -_size.y / 2, _size.x, _size.y};
}

} // namespace engine
