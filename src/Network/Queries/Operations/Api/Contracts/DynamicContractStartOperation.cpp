/*
 * Builds the start command for a contract whose id is a string, in the same layout as the
 * catalogue contract's: the area id outside, the other three ids in the nested record.
 */
#include "Network/Queries/Operations/Api/Contracts/DynamicContractStartOperation.h"

#include "engine/json/RecordCodec.h"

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
    // The parameter is taken by value, so the string can be moved on instead of being copied
    // again.
    request->Object.ContractId = std::move(contractId);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<DynamicContractStartRequest> {
    using R = DynamicContractStartRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("obj", &R::Object));
    });
};

template struct engine::json::RecordCodec<DynamicContractStartRequest>;
