#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTrainOperation.h"

#include <memory>

engine::json::Value FriendAskHelpTrainRequest::Write() const { return engine::json::ToJson(*this); }

FriendAskHelpTrainOperation::FriendAskHelpTrainOperation(std::int32_t id, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->BoxId = id;
    SetRequestObject(request);
}
