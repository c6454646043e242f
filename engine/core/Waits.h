#pragma once
// Promises that the main loop of the current application resolves later: after
// frames, after scaled or unscaled seconds, or once a condition holds. They are
// checked in the update phase. A wait that has to be checked later needs a
// current application (std::logic_error otherwise).

#include "engine/core/Promise.h"

#include <functional>

namespace engine {

class Waits {
public:
    // Resolved on the count-th frame after the call; at once for a count below 1.
    static Promise<void> NextFrame(int count = 1);
    // Resolved once that much scaled time has passed (never while the time scale
    // is 0); at once for 0 seconds or less.
    static Promise<void> Seconds(float seconds);
    // The same on unscaled time, which the time scale does not stop.
    static Promise<void> UnscaledSeconds(float seconds);
    // Resolved once `condition` is true, checked now and then on every frame; a
    // condition that throws rejects the promise.
    static Promise<void> Until(std::function<bool()> condition);

private:
    static Promise<void> Poll(std::function<bool()> condition);
};

} // namespace engine
