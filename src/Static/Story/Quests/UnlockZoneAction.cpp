/*
 * Unlocks the land between two cells of the current map and finishes within the call.
 */
#include "Static/Story/Quests/UnlockZoneAction.h"

#include "Static/Story/Quests/LocationQuests.h"

#include "Game.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/MapBase.h"

engine::Promise<void> UnlockZoneAction::Execute()
{
    if (MapBase* map = Game::Map()) {
        // Parameters 0 and 1 form the start cell, 2 and 3 the end cell.
        map->AddMapComponent<MapLockZonesComponent>().UnlockZone(Start(), End());
    }
    return engine::Promise<void>::Resolved();
}

const ActionType& UnlockZoneAction::Type() const { return LocationQuests::GetActionType(TYPE); }
