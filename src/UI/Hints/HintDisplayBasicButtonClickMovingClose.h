#pragma once
// A click hint that closes by itself after its delays, and also once its
// element has moved half a world unit from where it was clicked (a button of
// a scrolled list).

#include "UI/Hints/HintDisplayClickWithDelayHide.h"

#include "engine/core/Vector.h"

class HintDisplayBasicButtonClickMovingClose : public HintDisplayClickWithDelayHide {
public:
    static constexpr float SQR_DELTA_POS = 0.25f;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnUpdate() override;

private:
    engine::Vector3 _clickPosition;
};
