#pragma once
// A float tween shaped by a curve of its own (FlashEasing::InOut) instead of one
// of Easing's. The handle is an ordinary tween: loops, yoyo, links and
// callbacks work as on any other; its ease must stay linear, which carries the
// time share to the curve.
//
//   engine::CurveTween::To(getX, setX, target.x, 0.6f, engine::FlashEasing::InOut).SetLink(owner);

#include "engine/core/Tween.h"

#include <functional>

namespace engine {

class CurveTween {
public:
    using Curve = float (*)(float);

    CurveTween() = delete;

    // The start is read when the tween first moves, as Tween::To reads it.
    // Needs a current application; a missing getter, setter or curve is refused
    // with std::invalid_argument.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
        Curve curve);
};

} // namespace engine
