/*
 * Takes the longest build time left over the buildings of all areas, so a single reminder comes
 * when the last one is finished, and draws its text variant on construction.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataBuildingReady.h"

#include "Game.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/core/Random.h"

#include <algorithm>

MobileNotificationDataBuildingReady::MobileNotificationDataBuildingReady(int id, std::optional<int> parentId)
    : MobileNotificationDataBase(id, parentId), _notifRnd(1 + engine::Random::Index(VARIANTS))
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return;
    }
    // Stays 0 when no building has time left, and SetTimeIn then leaves Time unset.
    std::int64_t longest = 0;
    for (const auto& building : Game::User->Maps->GetAllBuildingObjects<UserMapObject>(UserMaps::ALL_AREAS)) {
        longest = std::max(longest, building->BuildTimeLeft());
    }
    SetTimeIn(longest);
}
