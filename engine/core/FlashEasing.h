#pragma once
// The flash curve: the value holds near where it starts, crosses the middle in
// a burst and settles near its end, steeper than in-out-cubic. Kept beside the
// curves of Easing and driven through CurveTween.

namespace engine {

class FlashEasing {
public:
    FlashEasing() = delete;

    // `t` is clamped to 0..1; 0 at 0, a half at a half, 1 at 1, and f(1 - t) = 1 - f(t).
    static float InOut(float t);
};

} // namespace engine
