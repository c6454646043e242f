#pragma once
// Shows its hint while the pointer is held down on the element.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/ui/EventHandlers.h"

class HintDisplayMouseDown : public HintDisplayBase, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { ShowHint.SetValue(true); }
    void OnPointerUp(engine::PointerEventData&) override { ShowHint.SetValue(false); }
};
