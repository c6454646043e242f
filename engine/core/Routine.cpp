/*
 * Connects coroutine frames to the state their runner holds. A timed wait becomes a condition over
 * the clock, parked in the root state together with the innermost frame. Awaiting another routine
 * passes the same root inward and runs that routine at once. When a frame ends, control goes to
 * the frame that awaited it, or the root is marked finished if there is none.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace engine {

namespace detail {

void SuspendRoutine(RoutineState* root, std::coroutine_handle<> frame, std::function<bool()> ready)
{
    // Only the innermost frame is stored; the frames around it are reached again through their
    // continuations.
    root->Leaf = frame;
    root->Ready = std::move(ready);
}

void FinishRoutine(RoutineState* root, std::exception_ptr error)
{
    root->Finished = true;
    root->Error = std::move(error);
}

void ThrowRejection(const std::exception_ptr& error)
{
    if (error) {
        std::rethrow_exception(error);
    }
    throw std::runtime_error("awaited promise was rejected without an exception");
}

} // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle frame) const noexcept
{
    promise_type& promise = frame.promise();
    if (promise.Continuation) {
        return promise.Continuation;
    }
    // The outermost frame stays suspended here, so it still has to be destroyed by its owner.
    detail::FinishRoutine(promise.Root, promise.Error);
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::InnerAwaiter::await_suspend(std::coroutine_handle<> outer) const noexcept
{
    Inner.promise().Root = Root;
    Inner.promise().Continuation = outer;
    return Inner;
}

void Routine::InnerAwaiter::await_resume() const
{
    // An inner routine that had already finished gets here without a suspension, and its exception
    // is rethrown just the same.
    if (Inner && Inner.promise().Error) {
        std::rethrow_exception(Inner.promise().Error);
    }
}

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame) const
{
    int frame = Time::FrameCount();
    return {Root, [frame] { return Time::FrameCount() != frame; }};
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) const
{
    if (wait.Seconds <= 0.0f) {
        // An empty condition makes await_ready true, so the routine does not pause.
        return {Root, {}};
    }
    double target = Time::Now() + wait.Seconds;
    return {Root, [target] { return Time::Reached(Time::Now(), target); }};
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitUnscaled wait) const
{
    if (wait.Seconds <= 0.0f) {
        return {Root, {}};
    }
    double target = Time::UnscaledNow() + wait.Seconds;
    return {Root, [target] { return Time::Reached(Time::UnscaledNow(), target); }};
}

} // namespace engine
