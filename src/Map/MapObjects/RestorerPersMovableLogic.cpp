/*
 * Turns flip and move requests into mirroring and a walk or idle on the figure, and does nothing
 * when there is no object.
 */
#include "Map/MapObjects/RestorerPersMovableLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <string>

void RestorerPersMovableLogic::SetFlip(bool flip)
{
    if (IsoObject* restorer = GetIsoObject()) {
        restorer->SetIsRotated(!flip);
    }
}

void RestorerPersMovableLogic::SetMove(bool move)
{
    IsoObject* restorer = GetIsoObject();
    AbstractAnimationController* controller = restorer != nullptr ? restorer->AnimationController.Get() : nullptr;
    const std::string animation = move ? "walk" : "idle";
    // Skips Play when the wanted animation already runs, so a repeated call does not start it
    // again.
    if (controller != nullptr && controller->CurrentPlayingAnimation() != animation) {
        controller->Play(animation, true);
    }
}
