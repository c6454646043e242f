#pragma once
// The rewards waiting on a player's map objects for visiting friends, by area
// and object. On a friend's map the aviaries and attractions that carry one
// show a bubble; tapping it takes the reward from the server.

#include "Map/MapObjectPanels.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <map>
#include <optional>

class MapObject;
struct ServerFriendRewards;

class UserFriendRewards {
public:
    using AreaRewards = std::map<int, ItemCount>;

    // Area id -> map object id -> reward; none until the first update.
    std::optional<std::map<int, AreaRewards>> All;

    // Merges "rwrd" into All; entries are never removed here.
    void Update(const ServerFriendRewards* rewards);
    const AreaRewards* GetRewardObjectsByAreaId(int areaId) const;
    std::optional<ItemCount> GetRewardForMapObject(const MapObject& mapObject) const;

    // Only on another player's map, for a reward whose item is known.
    static bool NeedFriendAlarmOnMapObject(const MapObject& mapObject);
    // The reward bubble over the object, its item shown; none when it cannot be made.
    static engine::Promise<MapObjectPanels::Panel> GetAlarmIconForMapObject(MapObject& mapObject);
    // Takes the reward ("friendreward"); a refusal shows "frwrd_error" and keeps the entry.
    static void GetFriendReward(MapObject& mapObject);
};
