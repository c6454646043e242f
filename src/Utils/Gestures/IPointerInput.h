#pragma once
// The touch and mouse state of the current frame, as the gesture code reads it.
// Positions are in screen pixels as the engine reports them, y growing downwards.

#include "engine/core/Vector.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    engine::Vector2 Position;
};

class IPointerInput {
public:
    virtual ~IPointerInput() = default;

    // Touches down this frame, including those that ended this frame.
    virtual int TouchCount() const = 0;
    // In the order the fingers went down; index below TouchCount().
    virtual Touch GetTouch(int index) const = 0;
    virtual bool PrimaryButtonWentDown() const = 0;
    virtual bool PrimaryButtonWentUp() const = 0;
    virtual engine::Vector2 MousePosition() const = 0;
    // The secondary (right) mouse button; touch screens have none.
    virtual bool SecondaryButtonHeld() const { return false; }
    virtual bool SecondaryButtonWentUp() const { return false; }
};
