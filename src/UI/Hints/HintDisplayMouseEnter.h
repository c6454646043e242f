#pragma once
// Shows its hint while the pointer is over the element.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/ui/EventHandlers.h"

class HintDisplayMouseEnter : public HintDisplayBase,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData&) override { ShowHint.SetValue(true); }
    void OnPointerExit(engine::PointerEventData&) override { ShowHint.SetValue(false); }
};
