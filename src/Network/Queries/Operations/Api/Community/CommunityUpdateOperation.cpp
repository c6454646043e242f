#include "Network/Queries/Operations/Api/Community/CommunityUpdateOperation.h"

#include <memory>

engine::json::Value CommunityUpdateRequest::Write() const { return engine::json::ToJson(*this); }

CommunityUpdateOperation::CommunityUpdateOperation(const CommunityData& community)
{
    auto request = std::make_shared<Request>();
    request->CommunityId = community.Id;
    request->CopySettings(community);
    SetRequestObject(request);
}
