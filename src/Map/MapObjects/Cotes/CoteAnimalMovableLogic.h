#pragma once
// The wander of a pen animal inside its pen: turns and stops more often than
// the engine's random walker, walks while it moves and goes back to eating
// when it stops, leaving a "ready", "hunger" or "harvest" that plays alone.

#include "IsoEngine/IsoRandomMovableLogic.h"

class CoteAnimalMovableLogic : public IsoRandomMovableLogic {
public:
    static constexpr float CHANGE_DIRECTION_PROBABILITY = 0.5f;
    static constexpr float STAY_PROBABILITY = 0.7f;

    CoteAnimalMovableLogic(float speed, bool diagonal);

    void SetFlip(bool flip) override;
    void SetMove(bool move) override;
    void SetDown(bool) override {}
};
