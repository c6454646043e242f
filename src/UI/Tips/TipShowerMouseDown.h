#pragma once
// Would show a tip while pressed; until tips are settled it only reports that.
// Keep it off live screens.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class TipShowerMouseDown : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
