#pragma once
// Reading and writing one axis of a 2D vector by number (0 = x, 1 = y), as the
// layout and scroll code works axis by axis.

#include "engine/core/Vector.h"

namespace engine {

inline float AxisOf(Vector2 vector, int axis)
{
    return axis == 0 ? vector.x : vector.y;
}

inline void SetAxisOf(Vector2& vector, int axis, float value)
{
    (axis == 0 ? vector.x : vector.y) = value;
}

} // namespace engine
