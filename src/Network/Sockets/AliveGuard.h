#pragma once
// Lets callbacks that may outlive their owner (timers, promise continuations)
// find out that the owner is gone: a wrapped action does nothing once the guard
// has been destroyed.

#include <memory>
#include <utility>

class AliveGuard {
public:
    AliveGuard() = default;
    AliveGuard(const AliveGuard&) = delete;
    AliveGuard& operator=(const AliveGuard&) = delete;

    // The wrapper takes any arguments and returns nothing.
    template <typename F>
    auto Wrap(F action) const
    {
        return [alive = std::weak_ptr<const bool>(_alive), action = std::move(action)](auto&&... arguments) mutable {
            if (!alive.expired()) {
                action(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    // Whether a copy of this token still sees its guard.
    std::weak_ptr<const bool> Token() const { return _alive; }

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};
