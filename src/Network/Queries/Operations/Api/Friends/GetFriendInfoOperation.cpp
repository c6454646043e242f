/*
 * Attaches a FriendIdRequest under "frndinfo", moving the given uid into it.
 */
#include "Network/Queries/Operations/Api/Friends/GetFriendInfoOperation.h"

#include <memory>
#include <utility>

GetFriendInfoOperation::GetFriendInfoOperation(std::string fid)
{
    auto request = std::make_shared<Request>("frndinfo");
    request->FriendId = std::move(fid);
    SetRequestObject(request);
}
