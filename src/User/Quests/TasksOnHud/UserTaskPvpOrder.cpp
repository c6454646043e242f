/*
 * Gates the airship help by player level and finds the airship on the current map when help is
 * asked for. The contest offer is read separately, through the shared map object features.
 */
#include "User/Quests/TasksOnHud/UserTaskPvpOrder.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAirShip.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/PvP/UserPVP.h"
#include "User/UserData.h"

bool UserTaskPvpOrder::CanGetHelp() const
{
    // A missing user or level counts as level 0; missing settings refuse help whatever the level.
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    const auto* settings = Game::Static != nullptr ? Game::Static->Settings.get() : nullptr;
    return settings != nullptr && level >= settings->LEVEL_NEED_AIRSHIP;
}

void UserTaskPvpOrder::GetHelp()
{
    const MapBase* map = Game::Map();
    // Without a map or an airship on it, nothing is shown.
    if (MapObjectAirShip* airship = map != nullptr ? map->GetByType<MapObjectAirShip>() : nullptr) {
        ShowHelpPanelAt(*airship, "UserTaskPvpOrder");
    }
}

std::shared_ptr<UserPVPOffer> UserTaskPvpOrder::GetPvpOffer()
{
    const UserPVP* pvp = MapObjectFeatures::Instance().PVP();
    return pvp != nullptr ? pvp->Offer : nullptr;
}
