/*
 * Runs a linear tween from 0 to 1 and does the real interpolation inside its setter.
 */
#include "engine/core/CurveTween.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {

Tween CurveTween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
    Curve curve)
{
    if (!getter || !setter || curve == nullptr) {
        throw std::invalid_argument("a curve tween needs a getter, a setter and a curve");
    }
    // The linear tween runs the share of the way 0..1; the curve shapes it.
    auto start = std::make_shared<std::optional<float>>();
    // The start lives in shared storage, so copies of the setter agree on it and later loops reuse
    // the first reading.
    return Tween::To([] { return 0.0f; },
        [getter = std::move(getter), setter = std::move(setter), start, end, curve](float share) {
            if (!start->has_value()) {
                *start = getter();
            }
            // From 10 to 20, a curve value of 0.25 writes 12.5.
            setter(**start + (end - **start) * curve(share));
        },
        1.0f, duration)
        .SetEase(Ease::Linear);
}

} // namespace engine
