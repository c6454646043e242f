#pragma once
// Turns the pointer events an element receives into streams, so code can
// watch an element's presses and releases without a component of its own.
// The press and release go to this element when it is the nearest down
// handler above the graphic hit.

#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerEventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Subject<PointerEventData>& OnPointerDownStream() { return _down; }
    Subject<PointerEventData>& OnPointerUpStream() { return _up; }

    void OnPointerDown(PointerEventData& eventData) override { _down.OnNext(eventData); }
    void OnPointerUp(PointerEventData& eventData) override { _up.OnNext(eventData); }

private:
    Subject<PointerEventData> _down;
    Subject<PointerEventData> _up;
};

} // namespace engine
