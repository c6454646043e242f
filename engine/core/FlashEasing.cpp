/*
 * Two mirrored quartic halves meet at t = 0.5, where 8 * 0.0625 = 0.5.
 */
#include "engine/core/FlashEasing.h"

#include <algorithm>

namespace engine {

float FlashEasing::InOut(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.5f) {
        return 8.0f * t * t * t * t;
    }
    const float u = 1.0f - t;
    return 1.0f - 8.0f * u * u * u * u;
}

} // namespace engine
