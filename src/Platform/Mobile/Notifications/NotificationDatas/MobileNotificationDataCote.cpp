/*
 * Joins the objects of two entity ids, a pen and its academy variant, over all areas and schedules
 * one reminder for the longest wait among them.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataCote.h"

#include "Game.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <utility>

MobileNotificationDataCote::MobileNotificationDataCote(int id, std::optional<int> parentId, std::array<std::string, 2> cotesId)
    : MobileNotificationDataBase(id, parentId), _cotesId(std::move(cotesId))
{
    // The pens announce only for a player whose preferences have loaded.
    if (Game::User == nullptr || Game::User->Maps == nullptr || Game::User->Notifications == nullptr) {
        // IsTurnedOn counts missing preferences as on, so this early return is what keeps the kind
        // silent then.
        return;
    }
    auto objects = Game::User->Maps->GetAllMapObjects<UserMapObjectProduction>(_cotesId[0], UserMaps::ALL_AREAS);
    auto academies = Game::User->Maps->GetAllMapObjects<UserMapObjectProduction>(_cotesId[1], UserMaps::ALL_AREAS);
    // With 600 left in a pen and 900 in an academy, the time is now + 900.
    objects.insert(objects.end(), academies.begin(), academies.end());
    SetTimeIn(LongestTimeLeft(objects));
}
