#pragma once
// The out-bounce curve: the value drops onto its end and bounces back three
// times, each bounce lower. Driven through CurveTween, like FlashEasing.

namespace engine {

class BounceEasing {
public:
    BounceEasing() = delete;

    // `t` is clamped to 0..1; 0 at 0, 1 at 1, never above 1.
    static float Out(float t);
};

} // namespace engine
