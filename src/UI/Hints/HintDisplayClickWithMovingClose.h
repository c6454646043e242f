#pragma once
// A click hint that also closes once its element has moved half a world unit
// from where it was clicked (an item of a scrolled list).

#include "UI/Hints/HintDisplayClick.h"

#include "engine/core/Vector.h"

class HintDisplayClickWithMovingClose : public HintDisplayClick {
public:
    static constexpr float SQR_DELTA_POS = 0.25f;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnUpdate() override;

private:
    engine::Vector3 _clickPosition;
};
