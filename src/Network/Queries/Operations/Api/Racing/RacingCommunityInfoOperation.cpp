#include "Network/Queries/Operations/Api/Racing/RacingCommunityInfoOperation.h"

#include <memory>
#include <utility>

engine::json::Value RacingCommunityInfoRequest::Write() const { return engine::json::ToJson(*this); }

RacingCommunityInfoOperation::RacingCommunityInfoOperation(std::string cid, std::string rid)
{
    auto request = std::make_shared<Request>();
    request->CommunityId = std::move(cid);
    request->RaceId = std::move(rid);
    SetRequestObject(request);
}
