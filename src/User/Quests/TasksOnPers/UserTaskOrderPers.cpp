/*
 * Finds the order character on the current map by type and opens the help panel there; without
 * one, GetHelp does nothing.
 */
#include "User/Quests/TasksOnPers/UserTaskOrderPers.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectPersOrder.h"

MapObjectPersOrder* UserTaskOrderPers::FindPersOrder()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetByType<MapObjectPersOrder>() : nullptr;
}

void UserTaskOrderPers::GetHelp()
{
    if (MapObjectPersOrder* pers = FindPersOrder()) {
        ShowHelpPanelAt(*pers, "UserTaskOrderPers");
    }
}
