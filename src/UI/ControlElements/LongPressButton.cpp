/*
 * Runs a chain of single timers: ClickAfter waits and clicks, then ScheduleNext starts the next
 * wait with a shorter one to follow. Each timer remembers the counter value it started with, so
 * Cancel voids it.
 */
#include "UI/ControlElements/LongPressButton.h"

#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

void LongPressButton::Awake()
{
    _button = GetComponent<engine::Button>();
}

void LongPressButton::Interrupt()
{
    Cancel();
    _interrupted = true;
}

void LongPressButton::OnPointerDown(engine::PointerEventData&)
{
    _interrupted = false;
    OnPressDown.Invoke();
    _dueTime = engine::Time::Now();
    ClickAfter(timerClickInitial, timerStartingMs);
}

void LongPressButton::OnPointerUp(engine::PointerEventData&)
{
    Cancel();
}

void LongPressButton::ClickAfter(int ms, int nextMs)
{
    Cancel();
    const int timer = _buttonClicker;
    _dueTime += ms / 1000.0;
    engine::Handle<LongPressButton> self(this);
    engine::Waits::Seconds(static_cast<float>(_dueTime - engine::Time::Now())).Then([self, timer, nextMs] {
        if (!self || self->_buttonClicker != timer) {
            return;
        }
        if (self->_button) {
            self->_button->OnClick().OnNext(engine::Unit{});
        }
        // Tested again because a click handler may have destroyed this object.
        if (self) {
            self->ScheduleNext(nextMs);
        }
    });
}

void LongPressButton::ScheduleNext(int ms)
{
    // Needed besides the counter: a handler that interrupts during the click would otherwise still
    // get a new timer here.
    if (_interrupted) {
        _interrupted = false;
        return;
    }
    // With the default values the waits run 750, 250, 240, 230 and so on down to 5.
    ClickAfter(ms, std::max(timerMinMs, std::min(timerStartingMs, ms - timerStepMs)));
}
