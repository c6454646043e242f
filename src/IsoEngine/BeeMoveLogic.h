#pragma once
// A bee flies straight from cell to cell at a speed of its own, drawn at
// creation in [5, 15), mirrored by the flip the base asks for.

#include "IsoEngine/IsoMovableLogic.h"

class BeeMoveLogic : public IsoMovableLogic {
public:
    static constexpr float MIN_SPEED = 5.0f;
    static constexpr float MAX_SPEED = 15.0f;

    // The given speed is not used.
    BeeMoveLogic(float speed, bool diagonal);

    void SetIsoObject(IsoObject* isoObject) override;
    void SetFlip(bool flip) override;
    // One step, no path search.
    engine::Promise<void> FindStraightPathAndMove(IsoCell cell) { return MoveTo(cell); }

private:
    bool initialMinus = false;
};
