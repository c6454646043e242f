#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"

#include <memory>

engine::json::Value ContractCollectRequest::Write() const { return engine::json::ToJson(*this); }

ContractCollectOperation::ContractCollectOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->Object.object_id = objectId;
    request->Object.SlotId = slotId;
    SetRequestObject(request);
}
