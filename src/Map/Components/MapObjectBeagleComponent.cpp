/*
 * Creates the beagle's movement logic and looks it up afresh through a checked cast on each call,
 * caching nothing.
 */
#include "Map/Components/MapObjectBeagleComponent.h"

#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"

void MapObjectBeagleComponent::CreateMoveLogic() { CreateMoveLogicOf<::BeagleMoveLogic>(); }

::BeagleMoveLogic* MapObjectBeagleComponent::BeagleMoveLogic() const
{
    return MapObject != nullptr ? dynamic_cast<::BeagleMoveLogic*>(MapObject->MovableLogic()) : nullptr;
}
