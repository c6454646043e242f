/*
 * Attaches a FriendObjectRequest under "friendreward", the same record that helping a friend's
 * tree uses, so just the action name differs.
 */
#include "Network/Queries/Operations/Api/Friends/GetFriendRewardOperation.h"

#include <memory>
#include <utility>

GetFriendRewardOperation::GetFriendRewardOperation(std::int32_t objectId, std::string userId, std::int32_t areaid)
{
    auto request = std::make_shared<Request>("friendreward");
    request->ObjectId = objectId;
    request->FriendId = std::move(userId);
    request->AreaId = areaid;
    SetRequestObject(request);
}
