#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTreeOperation.h"

#include <memory>

engine::json::Value FriendAskHelpTreeRequest::Write() const { return engine::json::ToJson(*this); }

FriendAskHelpTreeOperation::FriendAskHelpTreeOperation(std::int32_t id, std::int32_t areaId)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = id;
    request->AreaId = areaId;
    SetRequestObject(request);
}
