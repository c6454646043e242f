#pragma once
// A delayed-close press hint that also closes once its element has moved half
// a world unit from where it was pressed.

#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"

#include "engine/core/Vector.h"

class HintDisplayMouseDownWithDelayOrMovingClose : public HintDisplayMouseDownWithDelayClose {
public:
    static constexpr float SQR_DELTA_POS = 0.25f;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnUpdate() override;

private:
    engine::Vector3 _pressPosition;
};
