#pragma once
// A routine: a coroutine that the main loop resumes, written as straight-line
// code that pauses with co_await. It can wait for the next frame, for scaled or
// unscaled seconds, for a promise to settle (a rejection is thrown inside the
// routine) and for another routine to finish. A routine starts when given to a
// RoutineRunner and is resumed in the update phase of the frame where its wait
// ends; a promise already settled, or a wait of no time, goes on at once. Pass
// what a routine needs as parameters: a coroutine lambda's captures do not live
// in its frame.
//
//   engine::Routine Blink(Lamp& lamp)
//   {
//       lamp.On();
//       co_await engine::WaitSeconds{0.5f};
//       lamp.Off();
//   }

#include "engine/core/Promise.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Resumes on the next frame.
struct NextFrame {};
// Resumes once that much scaled time has passed; at once for 0 or less.
struct WaitSeconds {
    float Seconds = 0.0f;
};
// The same on unscaled time.
struct WaitUnscaled {
    float Seconds = 0.0f;
};

namespace detail {

struct RoutineState;

// Parks the chain of `root` at `frame` until `ready` holds.
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> frame, std::function<bool()> ready);
void FinishRoutine(RoutineState* root, std::exception_ptr error);
[[noreturn]] void ThrowRejection(const std::exception_ptr& error);

// The awaiter of the frame and time waits; without a condition it goes on at once.
struct WaitAwaiter {
    RoutineState* Root;
    std::function<bool()> Ready;

    bool await_ready() const noexcept { return !Ready; }
    void await_suspend(std::coroutine_handle<> frame) { SuspendRoutine(Root, frame, std::move(Ready)); }
    void await_resume() const noexcept {}
};

template <typename T>
struct PromiseAwaiter {
    RoutineState* Root;
    Promise<T> Awaited;

    bool await_ready() const noexcept { return !Awaited.IsPending(); }
    void await_suspend(std::coroutine_handle<> frame) const
    {
        SuspendRoutine(Root, frame, [awaited = Awaited] { return !awaited.IsPending(); });
    }
    auto await_resume() const
    {
        if (Awaited.IsRejected()) {
            ThrowRejection(Awaited.Error());
        }
        if constexpr (!std::is_void_v<T>) {
            return Awaited.Result();
        }
    }
};

} // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Runs the awaiting routine on once a finished inner routine ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle frame) const noexcept;
        void await_resume() const noexcept {}
    };

    // Runs an inner routine as part of the awaiting one; its exception is
    // thrown in the awaiting routine.
    struct InnerAwaiter {
        detail::RoutineState* Root;
        Handle Inner;

        bool await_ready() const noexcept { return !Inner || Inner.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> outer) const noexcept;
        void await_resume() const;
    };

    struct promise_type {
        detail::RoutineState* Root = nullptr;
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { Error = std::current_exception(); }

        detail::WaitAwaiter await_transform(NextFrame) const;
        detail::WaitAwaiter await_transform(WaitSeconds wait) const;
        detail::WaitAwaiter await_transform(WaitUnscaled wait) const;
        template <typename T>
        detail::PromiseAwaiter<T> await_transform(Promise<T> promise) const
        {
            return {Root, std::move(promise)};
        }
        // The inner routine lives in the awaiting frame until it has finished.
        InnerAwaiter await_transform(Routine& inner) const { return {Root, inner._handle}; }
        InnerAwaiter await_transform(Routine&& inner) const { return {Root, inner._handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsEmpty() const { return !_handle; }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace engine
