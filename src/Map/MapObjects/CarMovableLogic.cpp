/*
 * Passes a movement flag to the vehicle's animation controller under the given parameter name, and
 * drops it when the object or controller is absent.
 */
#include "Map/MapObjects/CarMovableLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

void CarMovableLogic::SetBoolean(std::string_view parameter, bool value) const
{
    const IsoObject* isoObject = GetIsoObject();
    if (isoObject == nullptr) {
        return;
    }
    if (AbstractAnimationController* controller = isoObject->AnimationController.Get()) {
        controller->SetBoolean(parameter, value);
    }
}
