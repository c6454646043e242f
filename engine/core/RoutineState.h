#pragma once
// What a runner and the handles share about one started routine: its outermost
// frame, where the chain of frames is parked and until when, and how it ended.

#include "engine/core/Promise.h"
#include "engine/core/Routine.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace engine::detail {

struct RoutineState {
    Routine Body;
    // The innermost frame of the chain, resumed when `Ready` holds.
    std::coroutine_handle<> Leaf;
    std::function<bool()> Ready;
    bool Running = false;
    bool Finished = false;
    bool Stopped = false;
    std::exception_ptr Error;
    Promise<void> Completion;

    bool IsAlive() const { return !Finished && !Stopped; }

    // A routine stopped while it runs keeps going until it next pauses, and its
    // frames are destroyed then.
    void Stop()
    {
        if (!IsAlive()) {
            return;
        }
        Stopped = true;
        if (!Running) {
            Body = Routine();
        }
    }
};

} // namespace engine::detail
