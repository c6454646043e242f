#pragma once
// A tween of a whole number, as a counter counting up or down: the setter sees
// each number the value reaches (rounded to the nearest) once, and the end
// number last. The handle is an ordinary tween (ease, delay, link, callbacks).
//
//   engine::IntTween::To([&] { return shown; }, [&](int n) { Write(n); }, owned, 1.0f).SetLink(owner);

#include "engine/core/Tween.h"

#include <functional>

namespace engine {

class IntTween {
public:
    IntTween() = delete;

    // The start is read when the tween first moves. Needs a current
    // application; a missing getter or setter is refused with std::invalid_argument.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
};

} // namespace engine
