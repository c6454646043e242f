/*
 * Checks a clock once a frame and calls the action for each period that has come due; the frame
 * hook and the returned handle share one Schedule.
 */
#include "engine/core/ClockInterval.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Time.h"

#include <memory>
#include <stdexcept>

namespace engine {

Disposable ClockInterval::Start(double (*clock)(), float seconds, std::function<void()> action)
{
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("an interval needs a positive period");
    }
    struct Schedule {
        double Start = 0.0;
        long long Fired = 0;
        bool Disposed = false;
        Disposable Frames;
    };
    auto schedule = std::make_shared<Schedule>();
    schedule->Start = clock();
    schedule->Frames = FrameStreams::EveryFrame([schedule, clock, seconds, action = std::move(action)] {
        // With a period of 0.5 and 1.6 gone by, the first pass calls three times. Disposed is
        // tested before each call, so an action that ends its own interval gets no further calls.
        while (!schedule->Disposed
            && Time::Reached(clock() - schedule->Start, static_cast<double>(seconds) * (schedule->Fired + 1))) {
            // Counted before the call, so a throwing action is not called again for the same
            // period.
            ++schedule->Fired;
            action();
        }
    });
    return Disposable([schedule] {
        schedule->Disposed = true;
        schedule->Frames.Dispose();
    });
}

} // namespace engine
