#pragma once
// The fixed physics steps of the frames: each frame runs as many steps of
// Time::FixedDeltaTime as its scaled time covers, the remainder carried to the
// next frame, so what is stepped moves at the project's step rate whatever the
// frame rate. A long frame is cut to MaxFrameSeconds so that a stall is not
// followed by a burst of steps. Main thread only.

namespace engine {

class FixedSteps {
public:
    static constexpr float MaxFrameSeconds = 1.0f / 3.0f;

    // Adds a frame of that many scaled seconds and answers how many steps it owes.
    static int StepsForFrame(float scaledDelta);
    // Runs `count` fixed steps of the live scenes at once, drawing nothing: how
    // a test advances a physics run by exactly that many steps.
    static void Run(int count);
    // Forgets the carried remainder.
    static void Reset();
};

} // namespace engine
