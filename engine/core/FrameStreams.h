#pragma once
// Streams the main loop drives in the update phase of the current application:
// an action on every frame, or once per period of scaled time. Each runs until
// its subscription is disposed; the action may dispose it while being called.
// Both need a current application (std::logic_error otherwise).

#include "engine/core/Disposable.h"

#include <functional>

namespace engine {

class FrameStreams {
public:
    // Calls `action` once on every frame after this one.
    static Disposable EveryFrame(std::function<void()> action);

    // Calls `action` each time another `seconds` of scaled time has passed since
    // the call. Fire times are multiples of the period from the start, so uneven
    // frames never make it drift; a frame longer than several periods calls it
    // once for each. A period that is not positive is refused with
    // std::invalid_argument.
    static Disposable Interval(float seconds, std::function<void()> action);
};

} // namespace engine
