#pragma once
// Reports a press held for `Delay` seconds of unscaled time, once per press
// (a held press neither repeats nor clicks, unlike LongPressButton). A release
// or a switch-off before the delay cancels it.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class HoldPress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float Delay = 1.0f;
    engine::Event<> OnDown;
    // The press ended, held long enough or not.
    engine::Event<> OnRelease;
    engine::Event<> OnHeld;

    bool Pressed() const { return _pressed; }
    // Forgets the running press; no OnHeld comes for it.
    void Cancel();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    int _press = 0;
    bool _pressed = false;
};
