#pragma once
// The invite-friends offer: rewards for friends brought into the game, and a
// reward for each friend who has just joined.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include <string>
#include <vector>

class UserOfferInviteFriends : public UserOffer {
public:
    static constexpr std::string_view WINDOW_NAME = "OfferInviteFriendsWindow";

    using UserOffer::UserOffer;

    std::vector<ItemCount> Reward;
    std::vector<ItemCount> FriendReward;
    int Need = 0;
    int Progress = 0;
    // Friends who joined since the player last looked.
    std::vector<std::string> NewFriendsUids;

    void Update(const nlohmann::ordered_json& data) override;
    // New friends are listed, or a reward is set and the invitations reached its need.
    bool CanGetAnyReward() const;
    std::string ClassName() const override { return "UserOfferInviteFriends"; }
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Opens the invite-friends window, once at a time.
    void TryOpenWindow(bool queue, bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams);

private:
    bool _windowOpen = false;
};
