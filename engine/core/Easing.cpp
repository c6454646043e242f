/*
 * Evaluate clamps the time share and picks a formula by the enum; the longer curves are helpers
 * that rely on that clamping. There u is the time left, so an out curve such as OutQuad is its in
 * curve mirrored, 1 - f(1 - t), and the in-out curves join two halves at t = 0.5.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far the back curves swing past their ends (about 10 %).
constexpr float Overshoot = 1.70158f;
// Each half of InOutBack is drawn at half height, so the larger factor, about 2.595, keeps its
// swing near 10 %.
constexpr float InOutOvershoot = Overshoot * 1.525f;

float InBack(float t)
{
    // Negative until t passes about 0.63, where the bracket changes sign; at 1 the bracket is 1.
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

float InOutBack(float t)
{
    if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * u * u * ((InOutOvershoot + 1.0f) * u - InOutOvershoot);
    }
    // Here u runs from -1 to 0; at -1 the result is 0.5 * (-1 + 2) = 0.5, where the first half
    // ends.
    float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((InOutOvershoot + 1.0f) * u + InOutOvershoot) + 2.0f);
}

// Swings of a third of the time each, shrinking by half every tenth of it.
float OutElastic(float t)
{
    // At t = 1 the formula would give about 1.0005, so the ends are returned as they are.
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    constexpr float Period = 0.3f;
    constexpr float TwoPi = 6.28318530718f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - Period / 4.0f) * TwoPi / Period) + 1.0f;
}

constexpr float HalfPi = 1.57079632679f;

// Drops onto the end and bounces back three times, each bounce lower.
float OutBounce(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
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
    // At t = 1 the sum is 0.015625 + 0.984375; the cap keeps float rounding from passing 1.
    return std::min(1.0f, n1 * t * t + 0.984375f);
}

float InOutCirc(float t)
{
    if (t < 0.5f) {
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
    }
    // Mirrors the first half; outside 0..1 the root would get a negative argument.
    const float u = 2.0f - 2.0f * t;
    return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1.0f - InBack(u);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InSine: return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * 2.0f * HalfPi));
    // The power is still about 0.001 at t = 0, so zero is returned outright.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Flash: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

} // namespace engine
