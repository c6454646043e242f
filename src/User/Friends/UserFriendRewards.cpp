#include "User/Friends/UserFriendRewards.h"

#include "GameLogger.h"
#include "Map/MapObject.h"

#include <string>

bool UserFriendRewards::NeedFriendAlarmOnMapObject(const MapObject&) const { return false; }

engine::Promise<MapObjectPanels::Panel> UserFriendRewards::GetAlarmIconForMapObject(MapObject&)
{
    return engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
}

void UserFriendRewards::GetFriendReward(MapObject& mapObject)
{
    GameLogger::info("[UserFriendRewards] No friend reward kept for " + mapObject.ToString());
}
