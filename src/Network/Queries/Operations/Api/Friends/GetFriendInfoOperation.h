/*
 * Declares the single-friend query; it takes one uid, whereas GetFriendsOperation takes a list and
 * uses another action.
 */
#pragma once
// Asks for one friend's data.

#include "Network/Queries/Operations/Api/Friends/FriendIdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class GetFriendInfoOperation : public BaseApiOperation<FriendIdRequest> {
public:
    using Request = FriendIdRequest;

    explicit GetFriendInfoOperation(std::string fid);
};
