/*
 * Turns conditions on frames, time or caller state into promises. Each wait either settles at once
 * or hands a condition to Poll, which tests it from a per-frame subscription and ends that
 * subscription before settling.
 */
#include "engine/core/Waits.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Time.h"

#include <memory>

namespace engine {

Promise<void> Waits::NextFrame(int count)
{
    if (count < 1) {
        return Promise<void>::Resolved();
    }
    // Shared, so that copies of the std::function count down the same number; a count of 2 fails
    // the first check and passes the second.
    auto remaining = std::make_shared<int>(count);
    return Poll([remaining] { return --*remaining == 0; });
}

Promise<void> Waits::Seconds(float seconds)
{
    if (seconds <= 0.0f) {
        return Promise<void>::Resolved();
    }
    // An absolute target, so the wait does not add up deltas of its own.
    double target = Time::Now() + seconds;
    return Poll([target] { return Time::Reached(Time::Now(), target); });
}

Promise<void> Waits::UnscaledSeconds(float seconds)
{
    if (seconds <= 0.0f) {
        return Promise<void>::Resolved();
    }
    double target = Time::UnscaledNow() + seconds;
    return Poll([target] { return Time::Reached(Time::UnscaledNow(), target); });
}

Promise<void> Waits::Until(std::function<bool()> condition)
{
    try {
        if (condition()) {
            return Promise<void>::Resolved();
        }
    } catch (...) {
        // A throw in the immediate check becomes a rejection, just as one in a later check does.
        return Promise<void>::Rejected(std::current_exception());
    }
    return Poll(std::move(condition));
}

// Checks `condition` on every following frame until it holds or throws.
Promise<void> Waits::Poll(std::function<bool()> condition)
{
    Promise<void> promise;
    // Created empty first, because the callback has to capture the subscription that EveryFrame
    // returns only afterwards.
    auto subscription = std::make_shared<Disposable>();
    *subscription = FrameStreams::EveryFrame([promise, condition = std::move(condition), subscription]() mutable {
        try {
            if (!condition()) {
                return;
            }
        } catch (...) {
            subscription->Dispose();
            promise.Reject(std::current_exception());
            return;
        }
        // Outside the try block, so an exception out of Resolve is not taken for a failed
        // condition.
        subscription->Dispose();
        promise.Resolve();
    });
    return promise;
}

} // namespace engine
