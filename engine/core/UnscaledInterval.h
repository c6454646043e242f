#pragma once
// A repeating timer on unscaled time: held buttons and other timers the
// player's own pace drives keep firing whatever the time scale, a pause at 0
// included. Needs a current application (std::logic_error otherwise).

#include "engine/core/Disposable.h"

#include <functional>

namespace engine {

class UnscaledInterval {
public:
    // Calls `action` each time another `seconds` of unscaled time has passed
    // since the call, until the subscription is disposed (the action may
    // dispose it). Fire times are multiples of the period from the start, and a
    // frame longer than several periods calls it once for each. A period that
    // is not positive is refused with std::invalid_argument.
    static Disposable Every(float seconds, std::function<void()> action);
};

} // namespace engine
