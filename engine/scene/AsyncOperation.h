#pragma once
// A scene load or unload in progress: its progress (0 while waiting, 1 when
// done) and a promise that settles when it is done (rejected when it could not be done).

#include "engine/core/Promise.h"

#include <exception>
#include <memory>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation();

    float Progress() const { return _state->Progress; }
    bool IsDone() const { return !_state->Completion.IsPending(); }
    Promise<void> Completion() const { return _state->Completion; }

    void Complete();
    void Fail(std::exception_ptr error);

private:
    struct State {
        float Progress = 0;
        Promise<void> Completion;
    };
    std::shared_ptr<State> _state;
};

} // namespace engine
