#pragma once
// One input event as the renderer's backends deliver it. Positions are in output
// pixels, y growing downwards; which members are meaningful depends on Type.

#include "engine/core/Vector.h"

#include <cstdint>

namespace engine {

enum class InputEventType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,
    TouchDown,
    TouchUp,
    TouchMove,
    KeyDown,
    KeyUp,
    WindowResized,
    Quit,
    // The window gained or lost the input focus.
    FocusGained,
    FocusLost,
    // The application went to the background (minimised on a desktop) or came back.
    Paused,
    Resumed,
    // The system asks the application to free memory.
    LowMemory,
};

struct InputEvent {
    InputEventType Type = InputEventType::MouseMove;
    // Mouse and touch: where the pointer is.
    Vector2 Position;
    // Mouse and touch move: movement since the last event; wheel: scroll amount
    // (positive Y scrolls away from the user).
    Vector2 Delta;
    // Mouse buttons: 1 left, 2 middle, 3 right.
    int Button = 0;
    std::int64_t FingerId = 0;
    // Keys: the SDL keycode (printable keys equal their lower-case character).
    std::int32_t KeyCode = 0;
    // The platform's back key: Escape on desktops, the back button on phones.
    bool IsBack = false;
    // WindowResized: the new output size.
    Vector2 WindowSize;
};

} // namespace engine
