#pragma once
// Shows its hint while the element is held down; the release closes the hint
// and then counts as a click of the element's button.

#include "UI/Hints/HintDisplayMouseDown.h"

#include "engine/scene/Handle.h"

class BasicButton;

class HintDisplayMouseDownBasicButtonClickAfter : public HintDisplayMouseDown {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void AfterAwake() override;

private:
    engine::Handle<BasicButton> btn;
};
