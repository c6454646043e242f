#include "Network/Queries/Operations/Api/Community/CommunitySetParticipantRoleOperation.h"

#include <memory>
#include <utility>

engine::json::Value CommunitySetParticipantRoleRequest::Write() const { return engine::json::ToJson(*this); }

CommunitySetParticipantRoleOperation::CommunitySetParticipantRoleOperation(std::string uid,
    CommunityParticipantRole role)
{
    auto request = std::make_shared<Request>();
    request->MemberUid = std::move(uid);
    request->Role = role;
    SetRequestObject(request);
}
