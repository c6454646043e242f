#include "Network/Queries/Operations/Api/Estate/Estate2SetLevelOperation.h"

#include <memory>

engine::json::Value Estate2SetLevelRequest::Write() const { return engine::json::ToJson(*this); }

Estate2SetLevelOperation::Estate2SetLevelOperation(std::int32_t objectId, std::int32_t objectLevel, std::int32_t areaId)
{
    auto request = std::make_shared<Request>();
    request->ObjectLevel = objectLevel;
    request->ObjectId = objectId;
    request->AreaId = areaId;
    SetRequestObject(request);
}
