#pragma once
// The cinema bars of the cut scenes. This least form keeps whether the bars
// are on and the skip action; the screen itself comes with the cut-scene
// screens.

#include "engine/core/Promise.h"

#include <functional>

class LetterboxScreen {
public:
    LetterboxScreen() = delete;

    // Turning on bars that are on only replaces the skip action.
    static engine::Promise<void> TurnOn(std::function<void()> onSkip = nullptr, bool withAnim = true);
    static engine::Promise<void> TurnOff(bool withAnim = true);
    static bool IsOn() { return _isOn; }
    // Runs the skip action, if any.
    static void Skip();

private:
    static inline bool _isOn = false;
    static inline std::function<void()> _onSkip;
};
