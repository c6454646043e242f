#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"

#include <memory>
#include <utility>

engine::json::Value CommunityInviteRequest::Write() const { return engine::json::ToJson(*this); }

CommunityInviteOperation::CommunityInviteOperation(std::string uid)
{
    auto request = std::make_shared<Request>();
    request->InvitedUid = std::move(uid);
    SetRequestObject(request);
}
