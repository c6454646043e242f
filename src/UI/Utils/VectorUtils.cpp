/*
 * Builds changed copies of vectors component by component and tests whether points lie within
 * bounds. Arguments are taken by value, so the caller's vector stays as it was. The rectangle and
 * screen tests both end in the two-dimensional IsInside.
 */
#include "UI/Utils/VectorUtils.h"

#include "UI/Utils/MathUtils.h"

#include "engine/core/Screen.h"

namespace {

// The lower bound is tested first, so it wins when the bounds are crossed: 5 with min 10 and max 0
// gives 10. A NaN fails both comparisons and comes back unchanged.
float ClampComponent(float value, float min, float max)
{
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

} // namespace

engine::Vector3 VectorUtils::Set(engine::Vector3 v, Opt x, Opt y, Opt z)
{
    // A given 0 is a value, not a gap: setting x to 0 on (1, 2, 3) gives (0, 2, 3).
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

engine::Vector2 VectorUtils::Set(engine::Vector2 v, Opt x, Opt y)
{
    return {x.value_or(v.x), y.value_or(v.y)};
}

engine::Vector3 VectorUtils::Add(engine::Vector3 v, Opt x, Opt y, Opt z)
{
    return {v.x + x.value_or(0), v.y + y.value_or(0), v.z + z.value_or(0)};
}

engine::Vector2 VectorUtils::Add(engine::Vector2 v, Opt x, Opt y)
{
    return {v.x + x.value_or(0), v.y + y.value_or(0)};
}

engine::Vector3 VectorUtils::MultiplyElementWise(engine::Vector3 v, Opt x, Opt y, Opt z)
{
    // The default factor is 1, where Add uses 0, so that a missing component keeps its value.
    return {v.x * x.value_or(1), v.y * y.value_or(1), v.z * z.value_or(1)};
}

engine::Vector3 VectorUtils::Clamp(engine::Vector3 vector, engine::Vector3 minBounds, engine::Vector3 maxBounds)
{
    return {ClampComponent(vector.x, minBounds.x, maxBounds.x), ClampComponent(vector.y, minBounds.y, maxBounds.y),
        ClampComponent(vector.z, minBounds.z, maxBounds.z)};
}

engine::Vector2 VectorUtils::Clamp(engine::Vector2 vector, engine::Vector2 minBounds, engine::Vector2 maxBounds)
{
    return {ClampComponent(vector.x, minBounds.x, maxBounds.x), ClampComponent(vector.y, minBounds.y, maxBounds.y)};
}

bool VectorUtils::IsInside(engine::Vector3 vec, engine::Vector3 min, engine::Vector3 max)
{
    return MathUtils::Between(vec.x, min.x, max.x) && MathUtils::Between(vec.y, min.y, max.y)
        && MathUtils::Between(vec.z, min.z, max.z);
}

bool VectorUtils::IsInside(engine::Vector2 vec, engine::Vector2 min, engine::Vector2 max)
{
    return MathUtils::Between(vec.x, min.x, max.x) && MathUtils::Between(vec.y, min.y, max.y);
}

bool VectorUtils::IsInside(engine::Vector2 vec, const engine::Rect& rect)
{
    return IsInside(vec, rect.Min(), rect.Max());
}

bool VectorUtils::InScreenRect(engine::Vector2 v)
{
    // On a screen 1920 wide, an x of 1920 still counts as inside.
    return IsInside(v, {0, 0},
        {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}
