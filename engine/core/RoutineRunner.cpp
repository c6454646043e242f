/*
 * Drives started routines from an update hook. Starting runs the body at once to its first pause;
 * each update then tests the stored conditions and resumes the routines whose wait is over. Both
 * go through Resume, which also cleans up after a routine that ended or was stopped during the
 * run.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ReusedVector.h"
#include "engine/core/RoutineState.h"

#include <algorithm>

namespace engine {

RoutineRunner::RoutineRunner() : RoutineRunner(Application::Running("a routine runner needs")) {}

RoutineRunner::RoutineRunner(Application& application)
    : _hook(application.AddHook(FramePhase::Update, [this] { Update(); }))
{
}

RoutineRunner::~RoutineRunner()
{
    _hook.Dispose();
    StopAll();
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine)
{
    auto state = std::make_shared<detail::RoutineState>();
    if (routine.IsEmpty()) {
        state->Finished = true;
        state->Completion.Resolve();
        return RoutineHandle(state);
    }
    state->Body = std::move(routine);
    state->Body._handle.promise().Root = state.get();
    state->Leaf = state->Body._handle;
    // Listed before the first run, so that a StopAll made from inside the body reaches this
    // routine.
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineRunner::StopAll()
{
    // Destroying a frame can run destructors that call back into this runner, so the loop walks a
    // list of its own.
    auto routines = std::move(_routines);
    _routines.clear();
    for (const auto& state : routines) {
        state->Stop();
    }
}

std::size_t RoutineRunner::Count() const
{
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(),
        [](const auto& state) { return state->IsAlive(); }));
}

void RoutineRunner::Update()
{
    // A snapshot: routines may start or stop routines while being resumed.
    static ReusedVector<std::shared_ptr<detail::RoutineState>> snapshots;
    auto routines = snapshots.Take();
    routines->assign(_routines.begin(), _routines.end());
    for (const auto& state : *routines) {
        if (state->IsAlive() && state->Ready && state->Ready()) {
            Resume(state);
        }
    }
    std::erase_if(_routines, [](const auto& state) { return !state->IsAlive(); });
}

void RoutineRunner::Resume(const std::shared_ptr<detail::RoutineState>& state)
{
    // Cleared before the run, because the run may store the condition of its next pause here.
    state->Ready = nullptr;
    // While this is set, Stop only marks the routine, since a frame must not be destroyed while it
    // executes.
    state->Running = true;
    state->Leaf.resume();
    state->Running = false;
    if (state->Finished) {
        Finish(*state);
    } else if (state->Stopped) {
        state->Body = Routine();
    }
}

void RoutineRunner::Finish(detail::RoutineState& state)
{
    // The frames and their locals are gone before the promise settles.
    state.Body = Routine();
    if (!state.Error) {
        state.Completion.Resolve();
        return;
    }
    Log::Write(LogLevel::Error, "Routine failed: " + DescribeException(state.Error));
    state.Completion.Reject(state.Error);
}

} // namespace engine
