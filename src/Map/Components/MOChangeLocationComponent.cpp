/*
 * Handles a tap by reading the target area from the object's user model and handing it, with the
 * map owner's data, to the location controller. The tap returns true either way, even when there
 * is no target and only a warning is logged.
 */
#include "Map/Components/MOChangeLocationComponent.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Controllers/MapChangeLocationController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/AllUsers.h"
#include "User/Map/Components/UMOChangeLocationComponent.h"
#include "User/Map/UserMapObject.h"

bool MOChangeLocationComponent::OnClick()
{
    const ::UserMapObject* model = UserMapObject();
    const auto* location = model != nullptr ? model->GetUserMapComponent<UMOChangeLocationComponent>() : nullptr;
    if (location == nullptr) {
        GameLogger::warning("No location to go to from " + MapObject->ToString());
        return true;
    }
    const MapBase* map = Map();
    // Stays null without a map or user list; the jump is still requested.
    const UserData* user = map != nullptr && Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(map->OwnerUid()).get() : nullptr;
    MapChangeLocationController::GoToLocation(location->AreaId(), user);
    return true;
}
