#pragma once
// Would show a tip on a click; until tips are settled it only reports that.
// Keep it off live screens.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class TipShowerClick : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
