/*
 * Keeps one process-wide set of clock values behind the static accessors. BeginFrame moves the
 * scaled and unscaled time lines on together from a single unscaled delta, while the setters only
 * change what later reads and frames use.
 */
#include "engine/core/Time.h"

#include <stdexcept>

namespace engine {

namespace {

constexpr float DefaultFixedDelta = 1.0f / 60.0f;

struct Clock {
    int FrameCount = 0;
    double Now = 0.0;
    double UnscaledNow = 0.0;
    float Delta = 0.0f;
    float UnscaledDelta = 0.0f;
    float Scale = 1.0f;
    float FixedDelta = DefaultFixedDelta;
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

} // namespace

int Time::FrameCount() { return TheClock().FrameCount; }
double Time::Now() { return TheClock().Now; }
double Time::UnscaledNow() { return TheClock().UnscaledNow; }
float Time::DeltaTime() { return TheClock().Delta; }
float Time::UnscaledDeltaTime() { return TheClock().UnscaledDelta; }
float Time::TimeScale() { return TheClock().Scale; }
float Time::FixedDeltaTime() { return TheClock().FixedDelta; }

void Time::SetTimeScale(float scale)
{
    // Written as a negated comparison so that NaN is refused too; 0 passes and freezes scaled
    // time.
    if (!(scale >= 0.0f)) {
        throw std::invalid_argument("time scale must not be negative");
    }
    TheClock().Scale = scale;
}

void Time::SetFixedDeltaTime(float delta)
{
    if (!(delta > 0.0f)) {
        throw std::invalid_argument("fixed delta must be positive");
    }
    TheClock().FixedDelta = delta;
}

void Time::Reset()
{
    TheClock() = Clock{};
}

void Time::BeginFrame(float unscaledDelta)
{
    Clock& clock = TheClock();
    ++clock.FrameCount;
    clock.UnscaledDelta = unscaledDelta;
    // Uses the scale in force as the frame begins: 0.02 s at scale 0.5 adds 0.01 to Now and 0.02
    // to UnscaledNow. A scale set later in the frame shows from the next one.
    clock.Delta = unscaledDelta * clock.Scale;
    clock.UnscaledNow += unscaledDelta;
    clock.Now += clock.Delta;
}

} // namespace engine
