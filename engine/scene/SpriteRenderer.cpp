/*
 * Derives a sprite's world rectangle, rotation and mirroring from its object's transform.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

Rect SpriteRenderer::WorldRect() const
{
    if (!_sprite) {
        return {};
    }
    const Transform& transform = GetTransform();
    Vector2 localSize = _sprite->WorldSize();
    Vector3 scale = transform.LossyScale();
    // A negative scale mirrors the sprite but must not give a negative size.
    Vector2 size{std::fabs(localSize.x * scale.x), std::fabs(localSize.y * scale.y)};
    // Offset from the pivot to the middle: a 2 by 1 sprite with pivot (0, 0) has its centre at (1,
    // 0.5).
    Vector3 localCentre{(0.5f - _sprite->Pivot.x) * localSize.x, (0.5f - _sprite->Pivot.y) * localSize.y, 0};
    Vector2 centre = transform.TransformPoint(localCentre).XY();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

float SpriteRenderer::WorldRotation() const
{
    return GetTransform().Rotation();
}

bool SpriteRenderer::IsMirrored() const
{
    // Two mirrorings cancel out: the flag together with a negative x scale gives false.
    return _flipX != (GetTransform().LossyScale().x < 0);
}

} // namespace engine
