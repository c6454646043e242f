#pragma once
// The main loop. Each frame advances the clock and then runs the hooks of every
// phase in a fixed order; the layers above register their work as hooks, so the
// core knows nothing of input, sockets, scenes or drawing. The newest
// application is the process-wide current one; a test makes its own.

#include "engine/core/Disposable.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TweenRunner;

enum class FramePhase {
    Input,
    Network,
    MainThreadQueue,
    Update,
    LateUpdate,
    Tweens,
    Render,
    EndOfFrame,
};

class Application {
public:
    // Becomes the current application and restarts the frame clock.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The newest application still alive, or null.
    static Application* Current();
    // The newest application still alive; without one, throws std::logic_error
    // saying that `needer` needs a running application.
    static Application& Running(std::string_view needer);

    // Hooks of one phase run in the order they were added. A hook added during a
    // frame runs from the next pass over its phase; a hook that throws is logged
    // and the frame goes on.
    Disposable AddHook(FramePhase phase, std::function<void()> hook);

    // Runs exactly one frame of the given (unscaled) length. Refuses a negative
    // delta and a call from inside a frame with std::logic_error.
    void Step(float deltaSeconds);

    // Loops on real time (or on the fixed step) until Quit().
    void Run();
    void RunFrames(int frames);
    // Until this many unscaled seconds have gone by.
    void RunFor(double seconds);
    // Until `done` says so or this many unscaled seconds have gone by.
    void RunUntil(const std::function<bool()>& done, double seconds);
    // Ends the running loop after the current frame; a request made outside a
    // loop ends the next one before its first frame.
    void Quit();
    bool IsQuitRequested() const { return _quitRequested; }

    // Frames a second the real-time loop sleeps to; 0 or less runs unpaced.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    // What the paced loop does while it waits for the next frame (the network
    // moving its transfers on, say): called with the next frame's start, it
    // returns by then, and the loop sleeps whatever is left; when it returns
    // true (an answer came that a frame settles), the next frame starts at once.
    // One at a time; the newest replaces the one before, and disposing it
    // leaves plain sleep.
    Disposable SetIdleWork(std::function<bool(std::chrono::steady_clock::time_point)> work);

    // With a fixed step every looped frame lasts Time::FixedDeltaTime(), unpaced;
    // the idle work still gets up to one step of real time after each frame, so
    // that an answer the network brings within a step is met by the next frame
    // however fast the frames run.
    void SetFixedStep(bool fixedStep) { _fixedStep = fixedStep; }
    bool IsFixedStep() const { return _fixedStep; }

    TweenRunner& Tweens() { return *_tweens; }

private:
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

    struct Hook {
        std::function<void()> Action;
        bool Active = true;
    };
    // While its phase runs a list only grows: a hook disposed meanwhile is
    // marked and leaves once the phase is over, so the pass copies nothing.
    struct HookList {
        std::vector<std::shared_ptr<Hook>> Hooks;
        bool Running = false;
        bool Disposed = false;
    };
    using HookTable = std::array<HookList, PhaseCount>;

    void RunPhase(FramePhase phase);
    void Loop(const std::function<bool()>& keepGoing);
    void Pace(std::chrono::steady_clock::time_point frameStart);
    // The idle work's answer; false without one.
    bool RunIdleWork(std::chrono::steady_clock::time_point nextFrame);

    using IdleWork = std::function<bool(std::chrono::steady_clock::time_point)>;
    // Shared with the disposables, which may outlive the application.
    struct IdleSlot {
        std::shared_ptr<IdleWork> Work;
    };

    std::shared_ptr<HookTable> _hooks = std::make_shared<HookTable>();
    std::shared_ptr<IdleSlot> _idle = std::make_shared<IdleSlot>();
    std::unique_ptr<TweenRunner> _tweens;
    bool _inFrame = false;
    bool _quitRequested = false;
    int _targetFrameRate = 60;
    bool _fixedStep = false;
};

} // namespace engine
