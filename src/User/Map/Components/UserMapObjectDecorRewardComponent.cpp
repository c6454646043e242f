/*
 * Finds the decoration's reward by the owner's id when first asked, keeps it, and looks again
 * whenever the map's decor rewards report an update. Collecting takes that reward to the shown
 * map, which supplies the key and the area id for the request.
 */
#include "User/Map/Components/UserMapObjectDecorRewardComponent.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Rewards/UserDecorReward.h"

void UserMapObjectDecorRewardComponent::Create()
{
    if (::UserMap* map = UserMap()) {
        _rewardsUpdated = map->MapDecorRewards.onUpdate.Subscribe([this] { ReadReward(); });
    }
}

std::shared_ptr<UserDecorReward> UserMapObjectDecorRewardComponent::UserDecorReward() const
{
    // The flag, not the pointer, marks the search as done, so an object without a reward is not
    // searched for on every call.
    if (!_looked) {
        ReadReward();
    }
    return userDecorReward;
}

bool UserMapObjectDecorRewardComponent::IsWaitingForAnswer() const
{
    auto reward = UserDecorReward();
    return reward != nullptr && reward->ServerRequestSended;
}

bool UserMapObjectDecorRewardComponent::CollectReward()
{
    auto reward = UserDecorReward();
    if (reward == nullptr || reward->GetTimeLeft() != 0 || reward->ServerRequestSended) {
        return false;
    }
    MapBase* shown = Game::Map();
    // The key comes from the shown map, which need not be the owner's; -1 also covers no map being
    // shown.
    const int key = shown != nullptr ? shown->UserMap().MapDecorRewards.GetId(reward.get()) : -1;
    if (key == -1) {
        return false;
    }
    reward->GetReward(key, shown->UserMap().Area().Id);
    return true;
}

void UserMapObjectDecorRewardComponent::ReadReward() const
{
    _looked = true;
    const ::UserMap* map = UserMap();
    const ::UserMapObject* owner = UserMapObject();
    userDecorReward = map != nullptr && owner != nullptr ? map->MapDecorRewards.GetDecorReward(owner->Id) : nullptr;
}
