/*
 * Runs an ordinary float tween and rounds each value before passing it on.
 */
#include "engine/core/IntTween.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {

Tween IntTween::To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration)
{
    if (!getter || !setter) {
        throw std::invalid_argument("an integer tween needs a getter and a setter");
    }
    // Several frames may round to one number: it is written once.
    auto written = std::make_shared<std::optional<int>>();
    // A float holds whole numbers exactly only up to 16,777,216; larger ones may be rounded.
    return Tween::To([getter = std::move(getter)] { return static_cast<float>(getter()); },
        [setter = std::move(setter), written](float value) {
            // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
            const int number = static_cast<int>(std::lround(value));
            // An empty optional differs from every number, so the first value is written even if
            // it equals the start.
            if (*written != number) {
                *written = number;
                setter(number);
            }
        },
        static_cast<float>(end), duration);
}

} // namespace engine
