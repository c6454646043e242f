/*
 * Mirrors the car against the flip it is given and loops one animation for driving and one for
 * standing, doing nothing without a controller.
 */
#include "Map/MapObjects/RestorerCarMovableLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

void RestorerCarMovableLogic::SetFlip(bool flip) { SetMirrored(!flip); }

void RestorerCarMovableLogic::SetMove(bool move)
{
    IsoObject* car = GetIsoObject();
    if (AbstractAnimationController* controller = car != nullptr ? car->AnimationController.Get() : nullptr) {
        controller->Play(move ? "move_2" : "idle_2", true);
    }
}
