#pragma once
// The walk of a zoo animal in its aviary: each step may be a short walk, an
// idle or a happy animation, or the engine's random step. After an idle or a
// happy pick the animal asks for its next step once the animation is over, so
// that it keeps moving.

#include "IsoEngine/IsoRandomMovableLogic.h"

class AviaryAnimalMoveLogic : public IsoRandomMovableLogic {
public:
    static constexpr float CHANGE_DIRECTION_PROBABILITY = 0.5f;
    static constexpr float STAY_PROBABILITY = 0.7f;
    static constexpr float WALK_BELOW = 0.3f;
    static constexpr float IDLE_BELOW = 0.6f;

    AviaryAnimalMoveLogic(float speed, bool diagonal);

    bool RandomMove() override;

private:
    // Plays the animation once, then asks for the next step.
    void PlayThenGoOn(const char* animation);
};
