/*
 * Answers point tests and world bounds for shapes given in local space, and tells the collider
 * index of enabling, disabling, shape changes and new parents.
 */
#include "engine/scene/Collider2D.h"

#include "engine/scene/ColliderIndex.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>

namespace engine {

Collider2D::~Collider2D()
{
    // The index keeps a raw pointer to the collider, so the entry must go before the memory does.
    ColliderIndex::Instance().Untrack(*this);
}

void Collider2D::SetOffset(Vector2 offset)
{
    _offset = offset;
    MarkShapeChanged();
}

void Collider2D::OnEnable()
{
    ColliderIndex::Instance().Track(*this);
}

void Collider2D::OnDisable()
{
    ColliderIndex::Instance().Untrack(*this);
}

void Collider2D::OnTransformParentChanged()
{
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged()
{
    ColliderIndex::Instance().MarkChanged(*this);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const
{
    // Taking the point into local space lets the shapes ignore position, rotation and scale.
    Vector3 local = GetTransform().InverseTransformPoint(Vector3(worldPoint));
    return ContainsLocal(local.XY() - _offset);
}

Rect Collider2D::Bounds() const
{
    Rect local = LocalBounds();
    const Transform& transform = GetTransform();
    std::array corners{local.Min(), Vector2{local.XMax(), local.y}, local.Max(), Vector2{local.x, local.YMax()}};
    Vector2 low = transform.TransformPoint(Vector3(corners[0] + _offset)).XY();
    Vector2 high = low;
    // A rotation can make any corner the extreme: a 2 by 2 box turned by 45 degrees gets bounds
    // about 2.83 wide.
    for (Vector2 corner : corners) {
        Vector2 world = transform.TransformPoint(Vector3(corner + _offset)).XY();
        low = {std::min(low.x, world.x), std::min(low.y, world.y)};
        high = {std::max(high.x, world.x), std::max(high.y, world.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace engine
