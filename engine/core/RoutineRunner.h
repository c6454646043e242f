#pragma once
// The host of routines: resumes each in the update phase of the frame where its
// wait ends. Destroying the host stops every routine it runs. An exception that
// escapes a routine ends that routine only and is logged.

#include "engine/core/Disposable.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

#include <memory>
#include <vector>

namespace engine {

class Application;

namespace detail {
struct RoutineState;
}

class RoutineRunner {
public:
    // Hosted by the current application; std::logic_error when there is none.
    RoutineRunner();
    explicit RoutineRunner(Application& application);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first pause.
    RoutineHandle StartRoutine(Routine routine);
    void StopAll();
    // Routines started here that have neither finished nor been stopped.
    std::size_t Count() const;

private:
    void Update();
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    static void Finish(detail::RoutineState& state);

    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    Disposable _hook;
};

} // namespace engine
