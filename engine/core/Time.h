#pragma once
// The frame clock the game reads: frame count, scaled and unscaled time since
// the clock started, the last frame's deltas and the time scale. Only the
// application advances it, once at the start of every frame; tests reset it and
// change the time scale. Main thread only.

namespace engine {

class Application;

class Time {
public:
    // Sums of frame deltas carry rounding (ten frames of 0.1 s add up to just under
    // 1 s), so a moment within this many seconds of a target counts as reached.
    static constexpr double Tolerance = 1e-6;

    static int FrameCount();
    // Scaled seconds since the clock started.
    static double Now();
    static double UnscaledNow();
    // Scaled delta of the current frame: the unscaled delta times the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // A negative scale is refused with std::invalid_argument.
    static void SetTimeScale(float scale);
    // The delta of one frame when the application runs with a fixed step.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float delta);

    // Back to frame 0, time 0, scale 1 and the default fixed delta.
    static void Reset();

    static bool Reached(double now, double target) { return now >= target - Tolerance; }

private:
    friend class Application;
    static void BeginFrame(float unscaledDelta);
};

} // namespace engine
