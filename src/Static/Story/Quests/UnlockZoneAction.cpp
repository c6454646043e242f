#include "Static/Story/Quests/UnlockZoneAction.h"

#include "Game.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/MapBase.h"

engine::Promise<void> UnlockZoneAction::Execute() const
{
    if (MapBase* map = Game::Map()) {
        map->AddMapComponent<MapLockZonesComponent>().UnlockZone(Start, End);
    }
    return engine::Promise<void>::Resolved();
}
