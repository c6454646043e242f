#pragma once
// Shows its hint once the pointer has been held down on the element for a
// while; the release hides it.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/core/Sequence.h"
#include "engine/ui/EventHandlers.h"

class HintDisplayContinuousMouseDown : public HintDisplayBase,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler {
public:
    static constexpr float OpenDelay = 0.7f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void DoOnDestroy() override;

private:
    engine::Sequence _openTimer;
};
