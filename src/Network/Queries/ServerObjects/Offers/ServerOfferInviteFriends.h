#pragma once
// Rewards for inviting friends into the game.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferInviteFriends : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    // What the invited friend receives.
    std::optional<std::vector<ItemCount>> FriendReward;
    // Invitations needed.
    std::optional<int> Need;
    // Invitations made.
    std::optional<int> Progress;
    // Uids of newly joined friends; empty when absent.
    std::vector<std::string> NewFriendsUids;
};

ENGINE_JSON_RECORD(ServerOfferInviteFriends);
