#pragma once
// A press held for the open delay shows the hint; it closes a while after the
// release unless another press came in between.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/core/Sequence.h"
#include "engine/ui/EventHandlers.h"

class HintDisplayMouseDownWithDelayClose : public HintDisplayBase,
                                           public engine::IPointerDownHandler,
                                           public engine::IPointerUpHandler {
public:
    static constexpr float _closeUpDelay = 2.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void SetOpenTimerDelay(float delay) { _openTimerDelay = delay; }

protected:
    void DoOnDestroy() override;
    void StopOpenTimer() { _openTimer.Kill(); }

    bool shouldBeClosed = false;

private:
    float _openTimerDelay = 0.3f;
    engine::Sequence _openTimer;
};
