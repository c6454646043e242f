#include "Network/Queries/Operations/Api/Submarine/SubmarineMapStartOperation.h"

#include <memory>

engine::json::Value SubmarineMapStartRequest::Write() const { return engine::json::ToJson(*this); }

SubmarineMapStartOperation::SubmarineMapStartOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>();
    request->MapId = mapId;
    SetRequestObject(request);
}
