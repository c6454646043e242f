/*
 * Chooses between four fixed walk animations by speed and heading, without asking the controller
 * whether the art has them, as PlayerMoveLogic does: speed 59.9 still walks, 60 runs.
 */
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"

#include "Map/MapObjects/Beagle.h"

BeagleMoveLogic::BeagleMoveLogic(float walkSpeed, float runSpeed) : PlayerMoveLogic(walkSpeed, runSpeed)
{
    StayProbability = STAY_PROBABILITY;
}

::Beagle* BeagleMoveLogic::Beagle() const { return dynamic_cast<::Beagle*>(GetIsoObject()); }

std::string BeagleMoveLogic::GetWalkAnim() const
{
    // Directions 1 and 4 face away from the camera.
    const bool back = CurrentDirection == 1 || CurrentDirection == 4;
    if (IsRun()) {
        return back ? RUN_BACK : RUN;
    }
    return back ? WALK_BACK : WALK;
}
