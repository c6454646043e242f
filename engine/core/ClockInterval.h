#pragma once
// The repeating schedule the interval streams share, read off one of the
// frame clock's times (scaled or unscaled).

#include "engine/core/Disposable.h"

#include <functional>

namespace engine {

class ClockInterval {
public:
    // Calls `action` each time another `seconds` of `clock` have passed since
    // the call; fire times are multiples of the period from the start, so a
    // frame longer than several periods calls it once for each. A period that
    // is not positive is refused with std::invalid_argument.
    static Disposable Start(double (*clock)(), float seconds, std::function<void()> action);
};

} // namespace engine
