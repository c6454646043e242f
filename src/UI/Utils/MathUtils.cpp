/*
 * Small numeric helpers for clamping, stepping, fitting and random choice. The random ones draw
 * from the engine's own generator, so each draw advances a sequence shared with its other users.
 */
#include "UI/Utils/MathUtils.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::mt19937& MathUtilsRandom()
{
    return engine::Random::Generator();
}

} // namespace

float MathUtils::ClampBetween(float target, float val1, float val2)
{
    return Clamp(target, std::min(val1, val2), std::max(val1, val2));
}

float MathUtils::FloatTowards(float from, float towards, float max)
{
    const float delta = towards - from;
    const float limit = std::fabs(max);
    // From 2 towards 10 with a max of 3 the step is 3; from 9 it is 1, the whole remainder, so
    // repeated steps arrive without overshooting.
    if (std::fabs(delta) <= limit) {
        return delta;
    }
    return delta > 0 ? limit : -limit;
}

float MathUtils::RandomBetween(float val1, float val2)
{
    const float low = std::min(val1, val2);
    const float high = std::max(val1, val2);
    // Both ends are possible: draw on the closed interval.
    return std::uniform_real_distribution<float>(low, std::nextafter(high, std::numeric_limits<float>::max()))(
        MathUtilsRandom());
}

bool MathUtils::CloseTo(float val1, float val2, std::optional<float> maxDist)
{
    return std::fabs(val1 - val2) <= maxDist.value_or(std::numeric_limits<float>::denorm_min());
}

engine::Vector2 MathUtils::GetScalesToFit(engine::Vector2 target, engine::Vector2 bounds, bool keepAspectRatio)
{
    engine::Vector2 scales{target.x == 0 ? 0 : bounds.x / target.x, target.y == 0 ? 0 : bounds.y / target.y};
    // A 200 by 100 target in 100 by 100 bounds gets 0.5 and 1; with the aspect kept both become
    // 0.5, so neither side overflows.
    if (keepAspectRatio) {
        const float smaller = std::min(scales.x, scales.y);
        scales = {smaller, smaller};
    }
    return scales;
}

// count must be at least 1; RandomFromCollection turns away empty collections before calling.
int MathUtils::RandomIndex(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(MathUtilsRandom());
}
