#include "Network/Queries/Operations/Api/Map/WishObjectSelectBoxOperation.h"

#include <memory>

engine::json::Value WishObjectSelectBoxRequest::Write() const { return engine::json::ToJson(*this); }

WishObjectSelectBoxOperation::WishObjectSelectBoxOperation(std::int32_t areaId, std::int32_t id, std::int32_t box)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->ObjectId = id;
    request->Box = box;
    SetRequestObject(request);
}
