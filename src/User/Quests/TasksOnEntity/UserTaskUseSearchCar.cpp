/*
 * Looks the help target up by object type on the current map; without a map there is none.
 */
#include "User/Quests/TasksOnEntity/UserTaskUseSearchCar.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"

MapObject* UserTaskUseSearchCar::GetTarget() const
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetByType<MapObjectDeliveryCar>() : nullptr;
}
