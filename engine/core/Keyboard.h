#pragma once
// The keyboard's state for game code: which keys are held and which went down
// in the current frame. The host feeds it from the renderer's key events;
// tests press keys directly. Key codes are the renderer's (SDL keycodes:
// printable keys equal their lower-case character). Main thread only.

#include <cstdint>

namespace engine {

class Keyboard {
public:
    static constexpr std::int32_t LeftControl = 0x400000E0;
    static constexpr std::int32_t LeftShift = 0x400000E1;

    Keyboard() = delete;

    static void KeyDown(std::int32_t keyCode);
    static void KeyUp(std::int32_t keyCode);
    static bool IsHeld(std::int32_t keyCode);
    // The key went down in this frame.
    static bool WentDown(std::int32_t keyCode);
    // Releases every key.
    static void Clear();
};

} // namespace engine
