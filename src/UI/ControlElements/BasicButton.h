#pragma once
// The game's button widget. This first form carries only the click event: the
// engine button on the same object delivers it when there is one, else the
// widget takes the pointer's clicks itself.

#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}

class BasicButton : public engine::Component, public engine::IPointerClickHandler {
public:
    // The engine button's click stream when the object has one, else the widget's own.
    engine::Subject<engine::Unit>& onClick();
    // The engine button on the same object; null when there is none.
    engine::Button* Button() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Subject<engine::Unit> _onClick;
};
