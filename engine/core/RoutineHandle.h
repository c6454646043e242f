#pragma once
// A handle to a started routine; copies share it, and it stays safe after the
// routine and its runner are gone.

#include "engine/core/Promise.h"

#include <memory>

namespace engine {

namespace detail {
struct RoutineState;
}

class RoutineHandle {
public:
    RoutineHandle() = default;

    // The routine never resumes again; its frames are destroyed.
    void Stop();
    bool IsRunning() const;
    // Resolved when the routine runs to its end, rejected with the exception
    // that ended it; never settles for a stopped routine.
    Promise<void> ToPromise() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::RoutineState> _state;
};

} // namespace engine
