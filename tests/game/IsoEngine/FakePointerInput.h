/*
 * Answers the pointer queries from plain public fields, which keep their values from frame to
 * frame until the test changes them.
 */
#pragma once
// Pointer input scripted by a test: set what the next frame shows, then step it.

#include "Utils/Gestures/IPointerInput.h"

#include <vector>

class FakePointerInput : public IPointerInput {
public:
    std::vector<Touch> Touches;
    bool WentDown = false;
    bool WentUp = false;
    engine::Vector2 Position;
    bool SecondaryHeld = false;
    bool SecondaryWentUp = false;

    int TouchCount() const override { return static_cast<int>(Touches.size()); }
    // An index outside Touches throws std::out_of_range instead of reading past the end.
    Touch GetTouch(int index) const override { return Touches.at(static_cast<std::size_t>(index)); }
    bool PrimaryButtonWentDown() const override { return WentDown; }
    bool PrimaryButtonWentUp() const override { return WentUp; }
    engine::Vector2 MousePosition() const override { return Position; }
    bool SecondaryButtonHeld() const override { return SecondaryHeld; }
    bool SecondaryButtonWentUp() const override { return SecondaryWentUp; }

    // Replaces the whole list, so exactly one touch remains whatever was there before.
    void OneTouch(TouchPhase phase, engine::Vector2 at) { Touches = {{phase, at}}; }
};
