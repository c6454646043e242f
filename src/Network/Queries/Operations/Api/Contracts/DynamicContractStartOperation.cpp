#include "Network/Queries/Operations/Api/Contracts/DynamicContractStartOperation.h"

#include <memory>
#include <utility>

engine::json::Value DynamicContractStartRequest::Write() const { return engine::json::ToJson(*this); }

DynamicContractStartOperation::DynamicContractStartOperation(std::int32_t mapId, std::int32_t slotId,
    std::string contractId, std::int32_t objectId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->Object.object_id = objectId;
    request->Object.SlotId = slotId;
    request->Object.ContractId = std::move(contractId);
    SetRequestObject(request);
}
