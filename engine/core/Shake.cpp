/*
 * Builds a shake as a tween of a plain share from 0 to 1. The swing offsets are drawn once, when
 * the shake is made, and each step adds the offset for its share to a start value. That value is
 * read at the first step, not at creation, so the shake swings around what the target holds by
 * then.
 */
#include "engine/core/Shake.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

// The offsets the shake passes through, one per swing, then back to none.
std::vector<Vector3> SwingPoints(Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(vibrato) + 1);
    float angle = 0.0f;
    for (int i = 0; i < vibrato; ++i) {
        // With a vibrato of 4 and fading, the weights are 1, 0.75, 0.5 and 0.25, on alternating
        // sides.
        const float weight = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(vibrato) : 1.0f;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        const float turn = angle * DegreesToRadians;
        const float x = strength.x * std::cos(turn) - strength.y * std::sin(turn);
        const float y = strength.x * std::sin(turn) + strength.y * std::cos(turn);
        points.push_back(Vector3{x, y, strength.z} * (sign * weight));
        // Drawn afresh for each swing and not added up; the first swing keeps the line of
        // `strength`.
        angle = Random::Range(-randomness, randomness);
    }
    points.push_back(Vector3{});
    return points;
}

Vector3 OffsetAt(const std::vector<Vector3>& points, float share)
{
    // From no offset through each swing point, every stretch of equal time.
    const float at = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(points.size());
    // With 5 points, a share of 0.5 gives 2.5, halfway from the second point to the third. A share
    // of 1 gives 5, which is limited to index 4 with a part of 1, so the shake ends on the zero
    // offset.
    const auto index = std::min(static_cast<std::size_t>(at), points.size() - 1);
    const Vector3 from = index == 0 ? Vector3{} : points[index - 1];
    const float part = std::min(at - static_cast<float>(index), 1.0f);
    return from + (points[index] - from) * part;
}

} // namespace

Tween Shake::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
    Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    if (!getter || !setter || vibrato < 1) {
        throw std::invalid_argument("a shake needs a getter, a setter and at least one swing");
    }
    auto points = std::make_shared<std::vector<Vector3>>(SwingPoints(strength, vibrato, randomness, fadeOut));
    // Held by pointer so that copies of the setter share one start value.
    auto start = std::make_shared<std::optional<Vector3>>();
    return Tween::To([] { return 0.0f; },
        [getter = std::move(getter), setter = std::move(setter), points, start](float share) {
            if (!start->has_value()) {
                *start = getter();
            }
            setter(**start + OffsetAt(*points, share));
        },
        1.0f, duration)
        .SetEase(Ease::Linear);
}

} // namespace engine
