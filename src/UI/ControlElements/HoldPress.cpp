/*
 * Gives each press a number that its timer carries along, so a timer left over from a cancelled or
 * earlier press finds a different number and does nothing.
 */
#include "UI/ControlElements/HoldPress.h"

#include "engine/core/Waits.h"
#include "engine/scene/Handle.h"

void HoldPress::Cancel()
{
    ++_press;
    _pressed = false;
}

void HoldPress::OnPointerDown(engine::PointerEventData&)
{
    Cancel();
    _pressed = true;
    // Taken before OnDown, so a handler that calls Cancel also voids this timer.
    const int press = _press;
    OnDown.Invoke();
    engine::Handle<HoldPress> self(this);
    engine::Waits::UnscaledSeconds(Delay).Then([self, press] {
        if (!self || self->_press != press || !self->_pressed) {
            return;
        }
        self->_pressed = false;
        self->OnHeld.Invoke();
    });
}

void HoldPress::OnPointerUp(engine::PointerEventData&)
{
    Cancel();
    OnRelease.Invoke();
}

void HoldPress::OnDisable()
{
    const bool wasPressed = _pressed;
    Cancel();
    if (wasPressed) {
        OnRelease.Invoke();
    }
}
