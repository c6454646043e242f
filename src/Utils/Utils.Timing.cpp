/*
 * Turns delays, frame ticks, asynchronous operations and tweens into promises or disposable
 * subscriptions. Coroutines run on a host that setMainContainer must supply first; without it they
 * are dropped with a warning. Frame and interval helpers go straight to the engine and need no
 * host. Several paths may try to settle the same promise, so they go through helpers that act only
 * while it is pending.
 */
#include "Utils/Utils.h"

#include "Game.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <memory>


namespace {

engine::Routine ResolveAfter(float seconds, engine::Promise<void> promise)
{
    co_await engine::WaitSeconds{seconds};
    Utils::ResolveOnce(promise);
}

engine::Routine ResolveWhenDone(engine::AsyncOperation operation, engine::Promise<void> promise)
{
    while (!operation.IsDone()) {
        co_await engine::NextFrame{};
    }
    Utils::ResolveOnce(promise);
}

void WarnNoHost()
{
    engine::Log::Write(engine::LogLevel::Warning, "_mb is null");
}

// A tween's kill, one frame later: resolves or rejects by `alwaysComplete`.
std::function<void()> SettleOnKill(engine::Promise<void> promise, bool alwaysComplete)
{
    return [promise, alwaysComplete] {
        // Completion also schedules a settlement, so a tween that both completes and is killed has
        // two attempts. The first to run decides the outcome, and ResolveOnce ignores a promise
        // already settled.
        Utils::NextFrame().Done([promise, alwaysComplete] {
            if (alwaysComplete) {
                Utils::ResolveOnce(promise);
            } else {
                Utils::RejectOnce(promise);
            }
        });
    };
}

void ResolveNextFrame(const engine::Promise<void>& promise)
{
    Utils::NextFrame().Done([promise] { Utils::ResolveOnce(promise); });
}

} // namespace

void Utils::setMainContainer(engine::RoutineRunner* host)
{
    // Only the pointer is kept, so the host must stay alive while it is set here.
    _mb = host;
}

void Utils::StartRoutine(engine::Routine routine)
{
    if (_mb == nullptr) {
        WarnNoHost();
        return;
    }
    _mb->StartRoutine(std::move(routine));
}

engine::Promise<void> Utils::AsyncOperationToPromise(const engine::AsyncOperation& operation)
{
    // A finished operation needs no routine, so this case works without a host.
    if (operation.IsDone()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> promise;
    StartRoutine(ResolveWhenDone(operation, promise));
    return promise;
}

bool Utils::IsMain(std::thread::id thread)
{
    return Game::MainThread() == thread;
}

engine::Promise<void> Utils::Wait(float seconds)
{
    engine::Promise<void> promise;
    // Only an exact zero resolves at once; other values go to a routine.
    if (seconds == 0.0f) {
        ResolveOnce(promise);
        return promise;
    }
    // The returned promise stays pending in this case, so the host has to be set before waiting on
    // it.
    if (_mb == nullptr) {
        WarnNoHost();
        return promise;
    }
    _mb->StartRoutine(ResolveAfter(seconds, promise));
    return promise;
}

engine::Promise<void> Utils::NextFrame(int count)
{
    return engine::Waits::NextFrame(count);
}

engine::Disposable Utils::ForEachFrame(std::function<void()> action)
{
    return engine::FrameStreams::EveryFrame(std::move(action));
}

engine::Disposable Utils::ForEachTime(float period, std::function<void()> action)
{
    return engine::FrameStreams::Interval(period, std::move(action));
}

engine::Disposable Utils::ForEachSecond(std::function<void()> action)
{
    return ForEachTime(1.0f, std::move(action));
}

engine::Disposable Utils::TimerOnce(float seconds, std::function<void()> action)
{
    // The callback must dispose a subscription that is returned only after the callback has been
    // handed over, so both share this slot.
    auto subscription = std::make_shared<engine::Disposable>();
    auto fire = [subscription, action = std::move(action)] {
        // Disposed before the action runs, so the repeating stream underneath fires it only once
        // even if the action throws.
        subscription->Dispose();
        action();
    };
    *subscription = seconds > 0 ? ForEachTime(seconds, std::move(fire)) : ForEachFrame(std::move(fire));
    return *subscription;
}

float Utils::GetPercent(float p, float min, float max)
{
    // Maps p linearly onto the range and clamps the result: for 10 to 20, p = 0.25 gives 12.5 and
    // p = 2 gives 20.
    float value = (max - min) * p + min;
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

void Utils::ResolveOnce(engine::Promise<void> promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

engine::Promise<void> Utils::ToPromise(engine::Tween tween, bool alwaysComplete)
{
    engine::Promise<void> promise;
    tween.OnComplete([promise] { ResolveNextFrame(promise); });
    tween.OnKill(SettleOnKill(promise, alwaysComplete));
    return promise;
}

engine::Promise<void> Utils::ToPromise(engine::Sequence sequence, bool alwaysComplete)
{
    engine::Promise<void> promise;
    // Saved first because the new completion callback takes its place. It then runs before the
    // promise is scheduled to resolve.
    std::function<void()> previous = sequence.CompleteCallback();
    sequence.OnComplete([promise, previous] {
        if (previous) {
            previous();
        }
        ResolveNextFrame(promise);
    });
    sequence.OnKill(SettleOnKill(promise, alwaysComplete));
    return promise;
}
