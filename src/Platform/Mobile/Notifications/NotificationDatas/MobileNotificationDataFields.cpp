/*
 * Schedules one reminder for the field with the longest time left, searching by entity type over
 * all areas; with no fields, or none still working, the longest is 0 and Time stays unset.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataFields.h"

#include "Game.h"
#include "Static/Entities/EntityType.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

MobileNotificationDataFields::MobileNotificationDataFields(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return;
    }
    SetTimeIn(LongestTimeLeft(Game::User->Maps->GetAllMapObjectsByEntityTypeId<UserMapObjectProduction>(
        std::string(EntityType::FIELD), UserMaps::ALL_AREAS)));
}
