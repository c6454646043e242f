/*
 * Finds the tutorial character on the current map by type and opens the help panel at her; without
 * her, GetHelp does nothing.
 */
#include "User/Quests/TasksOnPers/UserTaskFakeRssBuy.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectTutorPers.h"

MapObjectTutorPers* UserTaskFakeRssBuy::FindAlice()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->GetByType<MapObjectTutorPers>() : nullptr;
}

void UserTaskFakeRssBuy::GetHelp()
{
    if (MapObjectTutorPers* pers = FindAlice()) {
        ShowHelpPanelAt(*pers, "UserTaskFakeRssBuy");
    }
}
