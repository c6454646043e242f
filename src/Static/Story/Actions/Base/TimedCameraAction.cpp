/*
 * Runs a camera move against a timer, and a skip may cut the wait short.
 */
#include "Static/Story/Actions/Base/TimedCameraAction.h"

#include "Utils/Utils.h"

#include <exception>

engine::Promise<void> TimedCameraAction::Execute()
{
    const float time = Time();
    if (!MoveCamera(time)) {
        return engine::Promise<void>::Resolved();
    }
    // The timer holds a copy of the promise, not the action. Timer and skip both resolve it, so
    // ResolveOnce lets whichever comes first win.
    const engine::Promise<void> done = _skipPromise;
    Utils::Wait(time).Done([done] { Utils::ResolveOnce(done); }, [](const std::exception_ptr&) {});
    return _skipPromise;
}

engine::Promise<void> TimedCameraAction::SkipExecute()
{
    MoveCamera(0.0f);
    return engine::Promise<void>::Resolved();
}

void TimedCameraAction::OnSkip()
{
    MoveCamera(0.0f);
    Utils::ResolveOnce(_skipPromise);
}
