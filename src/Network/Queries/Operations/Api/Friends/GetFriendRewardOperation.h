#pragma once
// Takes the reward of an object on a friend's farm.

#include "Network/Queries/Operations/Api/Friends/FriendObjectRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

class GetFriendRewardOperation : public BaseApiOperation<FriendObjectRequest> {
public:
    using Request = FriendObjectRequest;

    GetFriendRewardOperation(std::int32_t objectId, std::string userId, std::int32_t areaid);
};
