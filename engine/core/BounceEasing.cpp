#include "engine/core/BounceEasing.h"

#include <algorithm>

namespace engine {

float BounceEasing::Out(float t)
{
    // Four parabolas meeting at the end value; the classic Penner constants.
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 1.0f / d1) {
        return n1 * t * t;
    }
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return std::min(1.0f, n1 * t * t + 0.984375f);
}

} // namespace engine
