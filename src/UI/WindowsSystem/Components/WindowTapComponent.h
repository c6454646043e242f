#pragma once
// The wiring that the window's back and close companions share: a click of the
// button on their object, or, without one, a tap on their picture (pressed and
// released within 0.5 s), runs their close step.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class WindowTapComponent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr double TAP_TIME = 0.5;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override { _click.Dispose(); }
    virtual void CloseStep() = 0;

private:
    engine::Disposable _click;
    bool _hasButton = false;
    double _pressedAt = -1;
};
