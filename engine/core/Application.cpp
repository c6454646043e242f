/*
 * Drives the frame loop: Loop works out the length of each frame, Step runs the hooks phase by
 * phase, and the time left goes to idle work or sleep. Run, RunFrames, RunFor and RunUntil differ
 * only in the condition they hand to Loop. Hooks and idle work live in shared tables to which the
 * returned Disposables hold weak references, so disposing one after the application has gone does
 * nothing. The constructor makes its application the current one, which Current and Running then
 * give out.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Promise.h"
#include "engine/core/Time.h"
#include "engine/core/TweenRunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Not owned. A later application takes the place of an earlier one, whose destructor then leaves
// the pointer alone.
Application* currentApplication = nullptr;

} // namespace

Application::Application()
{
    Time::Reset();
    currentApplication = this;
    // Made last, so that the application is already the current one while the runner is
    // constructed.
    _tweens = std::make_unique<TweenRunner>(*this);
}

Application::~Application()
{
    // What the tweens and the hooks hold goes while this is still the current
    // application, its tweens stopped: a destructor among theirs that closes an
    // animation or waits a frame gets an inert one instead of finding no
    // application. Hooks added meanwhile go the same way.
    _tweens->Stop();
    // Each pass moves the table out and destroys it, so a hook added by one of those destructors
    // lands in the fresh table, not in a list being torn down. The loop repeats until nothing was
    // added.
    while (std::any_of(_hooks->begin(), _hooks->end(), [](const HookList& list) { return !list.Hooks.empty(); })) {
        HookTable released = std::exchange(*_hooks, HookTable());
    }
    _idle->Work.reset();
    _tweens.reset();
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::Current()
{
    return currentApplication;
}

// The needer is the start of the error's sentence: "A tween needs" becomes "A tween needs a
// running application". It asks only for a current application, not for a loop in progress.
Application& Application::Running(std::string_view needer)
{
    if (currentApplication == nullptr) {
        throw std::logic_error(std::string(needer) + " a running application");
    }
    return *currentApplication;
}

Disposable Application::AddHook(FramePhase phase, std::function<void()> hook)
{
    auto entry = std::make_shared<Hook>(Hook{std::move(hook), true});
    (*_hooks)[static_cast<std::size_t>(phase)].Hooks.push_back(entry);
    std::weak_ptr<HookTable> table = _hooks;
    std::weak_ptr<Hook> weakEntry = entry;
    return Disposable([table, weakEntry, phase] {
        auto entry = weakEntry.lock();
        if (!entry) {
            return;
        }
        // Cleared before anything else, so a hook disposed by an earlier one in the same pass is
        // skipped when RunPhase reaches it.
        entry->Active = false;
        if (auto hooks = table.lock()) {
            HookList& list = (*hooks)[static_cast<std::size_t>(phase)];
            // Erasing during a pass would shift the entries under RunPhase's index: with hook 0
            // gone, hook 1 would move to 0 and be passed over. The entry is only marked, and
            // RunPhase removes it afterwards.
            if (list.Running) {
                list.Disposed = true;
            } else {
                std::erase(list.Hooks, entry);
            }
        }
    });
}

Disposable Application::SetIdleWork(IdleWork work)
{
    auto entry = std::make_shared<IdleWork>(std::move(work));
    // There is a single slot, so new work replaces the old.
    _idle->Work = entry;
    std::weak_ptr<IdleSlot> slot = _idle;
    std::weak_ptr<IdleWork> weakEntry = entry;
    return Disposable([slot, weakEntry] {
        auto idle = slot.lock();
        auto entry = weakEntry.lock();
        // The Disposable of work that has since been replaced finds another entry in the slot and
        // leaves it there.
        if (idle && entry && idle->Work == entry) {
            idle->Work.reset();
        }
    });
}

void Application::Step(float deltaSeconds)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(deltaSeconds >= 0.0f)) {
        throw std::invalid_argument("a frame cannot last a negative time");
    }
    // A nested frame would move the time on and clear the list's Running mark in the middle of a
    // pass. When a hook lets this exception out, RunPhase logs it and the outer frame goes on.
    if (_inFrame) {
        throw std::logic_error("Step called from inside a frame");
    }
    _inFrame = true;
    Time::BeginFrame(deltaSeconds);
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        RunPhase(static_cast<FramePhase>(phase));
    }
    _inFrame = false;
}

void Application::RunPhase(FramePhase phase)
{
    // Hooks added meanwhile lie past `count` and wait for the next pass; each
    // one is held while it runs, so that it may dispose itself.
    HookList& list = (*_hooks)[static_cast<std::size_t>(phase)];
    list.Running = true;
    const std::size_t count = list.Hooks.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, not a reference into the vector, which may reallocate when the hook adds
        // another.
        const std::shared_ptr<Hook> hook = list.Hooks[index];
        if (!hook->Active) {
            continue;
        }
        // A hook that throws does not stop those after it, and it stays in the list for the next
        // frame.
        try {
            hook->Action();
        } catch (...) {
            Log::Write(LogLevel::Error,
                "Frame hook failed in phase " + std::to_string(static_cast<int>(phase)) + ": "
                    + DescribeException(std::current_exception()));
        }
    }
    list.Running = false;
    if (std::exchange(list.Disposed, false)) {
        std::erase_if(list.Hooks, [](const std::shared_ptr<Hook>& hook) { return !hook->Active; });
    }
}

void Application::Run()
{
    Loop([] { return true; });
}

void Application::RunFrames(int frames)
{
    int done = 0;
    // With frames = 3 the test sees 0, 1 and 2, then stops at 3; zero or less runs no frame.
    Loop([&done, frames] { return done++ < frames; });
}

void Application::RunFor(double seconds)
{
    double end = Time::UnscaledNow() + seconds;
    Loop([end] { return !Time::Reached(Time::UnscaledNow(), end); });
}

void Application::RunUntil(const std::function<bool()>& done, double seconds)
{
    double end = Time::UnscaledNow() + seconds;
    // Tested before each frame, so nothing runs if done() already holds. The caller is not told
    // whether the condition or the time limit ended the loop.
    Loop([&done, end] { return !done() && !Time::Reached(Time::UnscaledNow(), end); });
}

void Application::Quit()
{
    // The frame under way still finishes; Loop looks at the flag before the next one.
    _quitRequested = true;
}

void Application::Loop(const std::function<bool()>& keepGoing)
{
    using Clock = std::chrono::steady_clock;
    auto previousStart = Clock::now();
    while (!_quitRequested && keepGoing()) {
        auto frameStart = Clock::now();
        // Measured from start to start, so sleep and idle work count towards the next delta. The
        // first measured delta is close to zero.
        float delta = _fixedStep ? Time::FixedDeltaTime()
                                 : std::chrono::duration<float>(frameStart - previousStart).count();
        previousStart = frameStart;
        Step(delta);
        if (_fixedStep) {
            // However fast the frames run, an answer the network brings within
            // one step of real time is met by the next frame, as in a paced run.
            RunIdleWork(frameStart + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<float>(Time::FixedDeltaTime())));
        } else {
            Pace(frameStart);
        }
    }
    // Cleared on the way out, so that a later Run is not ended by an old request.
    _quitRequested = false;
}

void Application::Pace(std::chrono::steady_clock::time_point frameStart)
{
    // Without a target rate frames follow one another at once, and idle work is not called.
    if (_targetFrameRate <= 0) {
        return;
    }
    auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / _targetFrameRate));
    const auto nextFrame = frameStart + frameLength;
    // True means the idle work has seen to the wait itself. Otherwise the thread sleeps: at 60
    // frames a second, a frame that took 10 ms leaves about 6.7 ms.
    if (!RunIdleWork(nextFrame)) {
        std::this_thread::sleep_until(nextFrame);
    }
}

// No work, an empty function and a failure all give false, so Pace still sleeps until the next
// frame.
bool Application::RunIdleWork(std::chrono::steady_clock::time_point nextFrame)
{
    // Held by a copy, so that the work may replace or dispose itself.
    if (std::shared_ptr<IdleWork> work = _idle->Work; work && *work) {
        try {
            return (*work)(nextFrame);
        } catch (...) {
            Log::Write(LogLevel::Error, "Idle work failed: " + DescribeException(std::current_exception()));
        }
    }
    return false;
}

} // namespace engine
