#pragma once
// Would show a tip while hovered; until tips are settled it only reports that.
// Keep it off live screens.

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class TipShowerMouseEnter : public engine::Component,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
