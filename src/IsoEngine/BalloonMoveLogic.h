#pragma once
// Balloons drift from cell to cell, easing in and out of each step.

#include "IsoEngine/IsoMovableLogic.h"

class BalloonMoveLogic : public IsoMovableLogic {
public:
    using IsoMovableLogic::IsoMovableLogic;

    engine::Ease GetTweenEase(IsoCell) const override { return engine::Ease::InOutQuad; }
};
