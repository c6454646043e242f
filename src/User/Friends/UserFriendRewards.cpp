/*
 * Keeps the friend rewards of a player as a map of area to object to reward, and serves the map
 * views that show and collect them. Update merges server records into the map. The static methods
 * start from a map object, go through its model to the user map, take the owner's uid from there
 * and look the reward up in that owner's data. GetFriendReward sends the request and drops the
 * entry once an answer without an error for the owner has come.
 */
#include "User/Friends/UserFriendRewards.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/FriendRewards/ServerFriendRewards.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Areas/Area.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/InfoScreen.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// Null when the object has no model or the model has no user map; RewardPlaced uses exactly this
// as its test.
const UserMap* RewardMapOf(const MapObject& mapObject)
{
    const auto& model = mapObject.UserMapObject;
    return model != nullptr ? model->UserMap : nullptr;
}

// The owner's rewards; none without an owner known to the game.
UserFriendRewards* RewardsOfOwner(const MapObject& mapObject)
{
    const UserMap* map = RewardMapOf(mapObject);
    const UserData* owner = map != nullptr ? MapObjectFeatures::PlayerOfUid(map->OwnerUid()) : nullptr;
    return owner != nullptr ? owner->FriendRewards.get() : nullptr;
}

bool RewardPlaced(const MapObject& mapObject)
{
    return RewardMapOf(mapObject) != nullptr;
}

} // namespace

void UserFriendRewards::Update(const ServerFriendRewards* rewards)
{
    if (rewards == nullptr) {
        return;
    }
    // Created before the test for rewards, so a record that carries none still turns All from
    // unset into an empty map.
    if (!All) {
        All.emplace();
    }
    if (!rewards->Reward) {
        return;
    }
    // Merges by key: an object already listed gets the new reward, and areas or objects the record
    // leaves out keep theirs. With 7 -> {1, 2} held and 7 -> {2, 3} arriving, area 7 ends with
    // objects 1, 2 and 3, where 2 holds the new value.
    for (const auto& [areaId, objects] : *rewards->Reward) {
        AreaRewards& area = (*All)[areaId];
        for (const auto& [objectId, reward] : objects) {
            area[objectId] = reward;
        }
    }
}

const UserFriendRewards::AreaRewards* UserFriendRewards::GetRewardObjectsByAreaId(int areaId) const
{
    if (!All) {
        return nullptr;
    }
    const auto found = All->find(areaId);
    return found != All->end() ? &found->second : nullptr;
}

std::optional<ItemCount> UserFriendRewards::GetRewardForMapObject(const MapObject& mapObject) const
{
    const UserMap* map = RewardMapOf(mapObject);
    const AreaRewards* area = map != nullptr ? GetRewardObjectsByAreaId(map->Area().Id) : nullptr;
    if (area == nullptr) {
        return std::nullopt;
    }
    // The reward is handed out as a copy, so it stays valid after the entry is erased.
    const auto found = area->find(mapObject.Id());
    return found != area->end() ? std::optional<ItemCount>(found->second) : std::nullopt;
}

bool UserFriendRewards::NeedFriendAlarmOnMapObject(const MapObject& mapObject)
{
    if (!RewardPlaced(mapObject) || MapObjectFeatures::IsOwnerCurrent(mapObject)) {
        return false;
    }
    const UserFriendRewards* rewards = RewardsOfOwner(mapObject);
    const std::optional<ItemCount> reward = rewards != nullptr ? rewards->GetRewardForMapObject(mapObject) : std::nullopt;
    return reward && reward->GetItem() != nullptr;
}

engine::Promise<MapObjectPanels::Panel> UserFriendRewards::GetAlarmIconForMapObject(MapObject& mapObject)
{
    if (!RewardPlaced(mapObject)) {
        return engine::Promise<MapObjectPanels::Panel>::Resolved(MapObjectPanels::Panel());
    }
    const UserFriendRewards* rewards = RewardsOfOwner(mapObject);
    const std::optional<ItemCount> reward = rewards != nullptr ? rewards->GetRewardForMapObject(mapObject) : std::nullopt;
    // The reward is captured by value because the panel may arrive later, when the entry may be
    // gone. Without a reward, or without an item view among the children, the bubble is still
    // returned, just with no item set.
    return MapObjectPanels::Instance().SpawnPersPanel(mapObject).Then([reward](const MapObjectPanels::Panel& bubble) {
        if (engine::GameObject* shown = bubble.Get(); shown != nullptr && reward) {
            if (auto* view = shown->GetComponentInChildren<ItemCountView>(true)) {
                view->SetItemCount(*reward).Done();
            }
        }
        return bubble;
    });
}

void UserFriendRewards::GetFriendReward(MapObject& mapObject)
{
    const UserMap* map = RewardMapOf(mapObject);
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (map == nullptr || queries == nullptr) {
        return;
    }
    // Ids and uid are copied out here because the answer comes later and the map object may no
    // longer exist by then.
    const int objectId = mapObject.Id();
    const int areaId = map->Area().Id;
    const std::string ownerUid = map->OwnerUid();
    queries->RequestPromise(std::make_shared<GetFriendRewardOperation>(objectId, ownerUid, areaId), true)
        .Done(
            [objectId, areaId, ownerUid](const std::shared_ptr<BaseApiResponse>& answer) {
                if (answer == nullptr) {
                    return;
                }
                // The answer is applied before the error is looked at, so the data it brings reach
                // the game on a refusal too.
                if (Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (answer->Users != nullptr) {
                    const auto owner = answer->Users->find(ownerUid);
                    if (owner != answer->Users->end() && owner->second.FriendRewards
                        && !owner->second.FriendRewards->Error.value_or("").empty()) {
                        InfoScreen::Of("attention", "frwrd_error", true, false, true);
                        return;
                    }
                }
                // The owner is looked up again by uid instead of being kept from the request,
                // since the users may have changed while it ran. Erasing an object that is no
                // longer listed does nothing.
                const UserData* player = MapObjectFeatures::PlayerOfUid(ownerUid);
                if (player != nullptr && player->FriendRewards != nullptr && player->FriendRewards->All) {
                    if (auto area = player->FriendRewards->All->find(areaId); area != player->FriendRewards->All->end()) {
                        area->second.erase(objectId);
                    }
                }
            },
            [](const std::exception_ptr&) {});
}
