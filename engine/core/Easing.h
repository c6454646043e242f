#pragma once
// Easing curves: map the share of a tween's time gone by (0..1) to the share of
// the way its value has moved. The back curves overshoot past 0 or 1; the
// elastic one swings around its end a few times before it settles.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    InOutCirc,
    OutBounce,
    // Holds near its ends and bursts through the middle, steeper than in-out-cubic.
    Flash,
};

class Easing {
public:
    // The curve a tween uses unless told otherwise.
    static constexpr Ease Default = Ease::OutQuad;

    // `t` is clamped to 0..1; every curve gives 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
