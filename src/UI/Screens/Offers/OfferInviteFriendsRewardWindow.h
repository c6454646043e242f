#pragma once
// The reward window of the invite-friends offers: a joined friend's reward, the
// friends threshold's reward and the invited player's welcome. Least form until
// its screen is built: it shows no rows; its take button claims the reward once
// and closes the window.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <vector>

class UserData;
class UserOffer;

class OfferInviteFriendsRewardWindow : public AbstractWindow {
public:
    static constexpr int TYPE_FRIEND_INVITED = 0;
    static constexpr int TYPE_FRIEND_SALUTE = 1;
    static constexpr int TYPE_THRESHOLD_REWARD = 2;

    using RewardFunction = std::function<engine::Promise<void>()>;

    // Each is resolved when its window has closed, or at once when none opens.
    static engine::Promise<void> OfFriendInvited(std::vector<ItemCount> itemCounts,
        std::shared_ptr<const UserData> invitedFriend, RewardFunction getRewardFunction, bool minimizeTop,
        bool dropOnClose);
    static engine::Promise<void> OfFriendSalute(std::vector<ItemCount> itemCounts,
        std::shared_ptr<const UserData> whoInvited, RewardFunction getRewardFunction,
        std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose);
    static engine::Promise<void> OfThresholdReward(std::vector<ItemCount> itemCounts, int invitedCount,
        RewardFunction getRewardFunction, bool minimizeTop, bool dropOnClose);

    // The take button: the claim goes once; the window closes when it has settled.
    void GetReward();

    const std::vector<ItemCount>& ItemCounts() const { return _itemCounts; }
    int Type() const { return _type; }

private:
    static engine::Promise<void> Of(std::vector<ItemCount> itemCounts, int type, RewardFunction getRewardFunction,
        std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose);

    RewardFunction _getRewardFunction;
    bool _querySend = false;
    std::vector<ItemCount> _itemCounts;
    bool _dropOnClose = true;
    int _type = TYPE_FRIEND_INVITED;
    std::shared_ptr<UserOffer> _userOffer;
};
