#include "Network/Queries/Operations/Api/Contracts/RemoveContractOperation.h"

#include <memory>

engine::json::Value RemoveContractRequest::Write() const { return engine::json::ToJson(*this); }

RemoveContractOperation::RemoveContractOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->SlotId = slotId;
    SetRequestObject(request);
}
