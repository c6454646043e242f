/*
 * Runs CloseStep from one of two sources, chosen once in Start: the button's click or a timed
 * press and release.
 */
#include "UI/WindowsSystem/Components/WindowTapComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Unit.h"
#include "engine/ui/Button.h"

void WindowTapComponent::Start()
{
    if (auto* button = GetComponent<engine::Button>()) {
        _hasButton = true;
        _click = button->OnClick().Subscribe([this](engine::Unit) { CloseStep(); });
    }
}

void WindowTapComponent::OnPointerDown(engine::PointerEventData&) { _pressedAt = engine::Time::Now(); }

void WindowTapComponent::OnPointerUp(engine::PointerEventData&)
{
    // A _pressedAt of -1 means no press. Pressed at 2.0, a release at 2.4 counts and one at 2.6
    // does not.
    const bool tap = !_hasButton && _pressedAt >= 0 && engine::Time::Now() - _pressedAt <= TAP_TIME;
    _pressedAt = -1;
    if (tap) {
        CloseStep();
    }
}
