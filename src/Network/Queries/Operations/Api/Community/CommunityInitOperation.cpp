#include "Network/Queries/Operations/Api/Community/CommunityInitOperation.h"

#include <memory>

engine::json::Value CommunityInitRequest::Write() const { return engine::json::ToJson(*this); }

CommunityInitOperation::CommunityInitOperation(const CommunityData& community, bool secondPrice)
{
    auto request = std::make_shared<Request>();
    request->CopySettings(community);
    request->Price = secondPrice ? 2 : 0;
    SetRequestObject(request);
}
