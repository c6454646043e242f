#include "Network/Queries/Operations/Api/Train/TrainInfoFriendOperation.h"

#include <memory>
#include <utility>

engine::json::Value TrainInfoFriendRequest::Write() const { return engine::json::ToJson(*this); }

TrainInfoFriendOperation::TrainInfoFriendOperation(std::string friendUid)
{
    auto request = std::make_shared<Request>();
    request->FriendUid = std::move(friendUid);
    SetRequestObject(request);
}
