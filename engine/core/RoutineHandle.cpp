/*
 * Forwards to the state shared by all copies of a handle; an empty handle ignores Stop, is not
 * running and gives a rejected promise.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineState.h"

#include <stdexcept>

namespace engine {

void RoutineHandle::Stop()
{
    if (_state) {
        _state->Stop();
    }
}

bool RoutineHandle::IsRunning() const
{
    return _state && _state->IsAlive();
}

Promise<void> RoutineHandle::ToPromise() const
{
    if (!_state) {
        return Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("no routine behind this handle")));
    }
    return _state->Completion;
}

} // namespace engine
