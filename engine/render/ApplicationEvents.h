#pragma once
// What the platform says about the application itself: focus, going to the
// background and back, and memory running low. The engine host raises them on
// the main thread from the renderer's input; tests raise them directly.

#include "engine/core/Event.h"

namespace engine {

class ApplicationEvents {
public:
    ApplicationEvents() = delete;

    // True when the application gains the focus, false when it loses it.
    static inline Event<bool> Focus;
    // True when the application is paused (sent to the background), false when it resumes.
    static inline Event<bool> Pause;
    static inline Event<> LowMemory;
};

} // namespace engine
