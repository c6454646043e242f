/*
 * Settles one state held by a shared pointer, so copies of an operation see the same progress and
 * completion.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

void AsyncOperation::Complete()
{
    _state->Progress = 1;
    _state->Completion.Resolve();
}

void AsyncOperation::Fail(std::exception_ptr error)
{
    _state->Completion.Reject(std::move(error));
}

} // namespace engine
