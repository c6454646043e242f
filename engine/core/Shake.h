#pragma once
// A shake of a vector (a scale, a position) around the value it has when the
// shake starts moving: `vibrato` swings over the duration, each up to
// `strength` on every axis, turned off the previous swing's line by up to
// `randomness` degrees; with `fadeOut` each swing is weaker than the last. It
// always ends on the start value. The handle is an ordinary tween: links,
// delays and callbacks work as on any other.
//
//   engine::Shake::To(getScale, setScale, 1.0f, {0.05f, 0.05f, 0.0f}, 20, 90.0f, true).SetLink(owner);

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

#include <functional>

namespace engine {

class Shake {
public:
    Shake() = delete;

    // Needs a current application; a missing getter or setter, a negative
    // duration or a vibrato below 1 is refused with std::invalid_argument.
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
        Vector3 strength, int vibrato, float randomness, bool fadeOut);
};

} // namespace engine
