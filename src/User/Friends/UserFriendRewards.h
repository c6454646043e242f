#pragma once
// The reward a player earns by visiting a friend's farm or zoo: which of the
// friend's objects carry its icon, the icon itself and the taking of the
// reward. Until the social subsystem keeps the friend rewards, no object
// carries the icon and nothing is taken.

#include "Map/MapObjectPanels.h"

#include "engine/core/Promise.h"

class MapObject;

class UserFriendRewards {
public:
    virtual ~UserFriendRewards() = default;

    virtual bool NeedFriendAlarmOnMapObject(const MapObject& mapObject) const;
    // Resolves with none when no icon can be made.
    virtual engine::Promise<MapObjectPanels::Panel> GetAlarmIconForMapObject(MapObject& mapObject);
    virtual void GetFriendReward(MapObject& mapObject);
};
