#pragma once
// Repeats the click of the button on the same object while it is held, faster
// and faster: the first after timerClickInitial, then after timerStartingMs,
// each timerStepMs sooner than the one before, never sooner than timerMinMs.
// The button's own click on release still comes after the repeats.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}

class LongPressButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    int timerClickInitial = 750;
    int timerStartingMs = 250;
    int timerStepMs = 10;
    int timerMinMs = 5;
    engine::Event<> OnPressDown;

    // Stops the repeats; a click handler may call it to end the chain.
    void Interrupt();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override { _interrupted = false; }
    void OnDisable() override { Interrupt(); }

private:
    // One pending timer at a time: a newer one makes the older one void.
    void Cancel() { ++_buttonClicker; }
    // After `ms`: a click, then the next one after `nextMs`.
    void ClickAfter(int ms, int nextMs);
    void ScheduleNext(int ms);

    int _buttonClicker = 0;
    // When the pending timer is due, in scaled seconds; timers follow one
    // another from their due times, not from the frame that ran them.
    double _dueTime = 0;
    engine::Handle<engine::Button> _button;
    bool _interrupted = false;
};
