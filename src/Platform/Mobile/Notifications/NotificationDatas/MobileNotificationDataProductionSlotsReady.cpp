/*
 * Gathers the farm's objects of the production type, drops the fish slots and schedules a reminder
 * for the longest wait among the rest.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataProductionSlotsReady.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityType.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

MobileNotificationDataProductionSlotsReady::MobileNotificationDataProductionSlotsReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return;
    }
    auto objects = Game::User->Maps->GetAllMapObjectsByEntityTypeId<UserMapObjectProduction>(
        std::string(EntityType::PRODUCTION), UserMaps::FARM);
    // Fish slots have a reminder kind of their own; left in, a long fishing wait would delay this
    // one. The erase touches only the local list, not the map.
    std::erase_if(objects, [](const auto& object) { return object->Entity->ModelId == EntityConst::FISH_SLOTS; });
    SetTimeIn(LongestTimeLeft(objects));
}
