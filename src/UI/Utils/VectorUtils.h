#pragma once
// Copies of vectors with some components replaced, added or multiplied, and
// clamping and containment tests. A missing component leaves that one unchanged.

#include "engine/core/Vector.h"

#include <optional>

class VectorUtils {
public:
    VectorUtils() = delete;
    using Opt = std::optional<float>;

    static engine::Vector3 toVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector3 toVector3(float f) { return {f, f, f}; }
    static engine::Vector2 toVector2(engine::Vector3 v) { return {v.x, v.y}; }

    static engine::Vector3 Set(engine::Vector3 v, Opt x = {}, Opt y = {}, Opt z = {});
    static engine::Vector2 Set(engine::Vector2 v, Opt x = {}, Opt y = {});
    static engine::Vector3 Add(engine::Vector3 v, Opt x = {}, Opt y = {}, Opt z = {});
    static engine::Vector2 Add(engine::Vector2 v, Opt x = {}, Opt y = {});
    static engine::Vector3 MultiplyElementWise(engine::Vector3 v, Opt x = {}, Opt y = {}, Opt z = {});

    static engine::Vector3 Clamp(engine::Vector3 vector, engine::Vector3 minBounds, engine::Vector3 maxBounds);
    static engine::Vector2 Clamp(engine::Vector2 vector, engine::Vector2 minBounds, engine::Vector2 maxBounds);
    // Ends included.
    static bool IsInside(engine::Vector3 vec, engine::Vector3 min, engine::Vector3 max);
    static bool IsInside(engine::Vector2 vec, engine::Vector2 min, engine::Vector2 max);
    static bool IsInside(engine::Vector2 vec, const engine::Rect& rect);
    // Inside the screen in pixels, edges included.
    static bool InScreenRect(engine::Vector2 v);
    static bool InScreenRect(engine::Vector3 v) { return InScreenRect(toVector2(v)); }
};
