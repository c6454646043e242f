#include "Network/Queries/Operations/Api/Friends/FriendHelpTrainOperation.h"

#include <memory>
#include <utility>

engine::json::Value FriendHelpTrainRequest::Write() const { return engine::json::ToJson(*this); }

FriendHelpTrainOperation::FriendHelpTrainOperation(std::int32_t id, std::string friendId, bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->BoxId = id;
    request->FriendId = std::move(friendId);
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}
