#pragma once
// A button whose press held for LongClickDisableTime or longer is not a click.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Promise.h"

class BasicButtonLongClickDisable : public BasicButton {
public:
    bool NeedLongClick = true;
    float LongClickDisableTime = 1.0f;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    bool _wasLongClickDisableInteraction = false;
    engine::Promise<void> _longClickTween = engine::Promise<void>::Resolved();
};
