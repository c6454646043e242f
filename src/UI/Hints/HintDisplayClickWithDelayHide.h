#pragma once
// A click hint that also closes by itself once it has been shown for its
// appear delay, hide delay and appear time together; a click that opens
// nothing lowers the flag a second later, so the element can open again.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/ui/EventHandlers.h"

class HintDisplayClickWithDelayHide : public HintDisplayBase, public engine::IPointerClickHandler {
public:
    static constexpr float NoHintDelay = 1.0f;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnHideHint() override;
    // Hides, then closes the hint at once.
    void DoOnDisable() override;

private:
    void StopWatching();

    engine::Sequence delaySub;
    engine::Disposable clickSub;
};
