#include "Static/Story/Quests/LockZoneAction.h"

#include "Game.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/MapBase.h"

engine::Promise<void> LockZoneAction::Execute() const
{
    if (MapBase* map = Game::Map()) {
        map->AddMapComponent<MapLockZonesComponent>().LockZone(Start, End, NeedFilter, Message);
    }
    return engine::Promise<void>::Resolved();
}
