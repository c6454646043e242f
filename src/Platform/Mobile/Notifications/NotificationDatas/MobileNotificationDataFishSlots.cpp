/*
 * Schedules one reminder for the longest wait among the fish slots, looked up by entity id in the
 * FARM area only; if none has time left, the longest is 0 and nothing is set.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataFishSlots.h"

#include "Game.h"
#include "Static/Entities/EntityConst.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

MobileNotificationDataFishSlots::MobileNotificationDataFishSlots(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return;
    }
    SetTimeIn(LongestTimeLeft(Game::User->Maps->GetAllMapObjects<UserMapObjectProduction>(
        std::string(EntityConst::FISH_SLOTS), UserMaps::FARM)));
}
