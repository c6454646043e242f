#pragma once
// The greeting when an invited friend has joined, with its reward.

#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerOfferInviteFriendsSalute : ServerOffer {
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<ServerUserInfo> Friend;
};

ENGINE_JSON_RECORD(ServerOfferInviteFriendsSalute);
