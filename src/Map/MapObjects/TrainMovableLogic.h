#pragma once
// Movement of the train along its row: it slows down towards the station,
// creeps onto the station cell with an easing out, and speeds up as it leaves.
// Its look never turns with the direction.

#include "Map/MapObjects/CarMovableLogic.h"

class TrainMovableLogic : public CarMovableLogic {
public:
    using CarMovableLogic::CarMovableLogic;

    float GetTimeToMove(IsoCell toPoint, std::optional<IsoCell> fromPoint = std::nullopt) const override;
    engine::Ease GetTweenEase(IsoCell toPoint) const override;
    void UpdateCurrentAnimation() override {}

    // The speed of the step that ends in the cell.
    float StepSpeed(IsoCell toPoint) const;
};
