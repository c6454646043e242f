#pragma once
// The walk of the beagle dog: a random walker that stays less often than
// others and runs, with running animations, from a speed of 60 up.

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include <string>

class Beagle;

class BeagleMoveLogic : public PlayerMoveLogic {
public:
    static constexpr const char* DIG = "dig";
    static constexpr const char* WAIT = "idle2";
    static constexpr const char* IDLE = "idle1";
    static constexpr const char* RUN = "run";
    static constexpr const char* RUN_BACK = "run_back";
    static constexpr const char* WALK = "walk";
    static constexpr const char* WALK_BACK = "walk_back";
    static constexpr float RUN_FROM_SPEED = 60.0f;
    static constexpr float STAY_PROBABILITY = 0.3f;

    BeagleMoveLogic(float walkSpeed, float runSpeed);

    bool IsRun() const { return Speed >= RUN_FROM_SPEED; }
    // The walker when it is the farm dog, else none.
    ::Beagle* Beagle() const;

    std::string StayAnim() const override { return IDLE; }
    std::string GetWalkAnim() const override;
};
