/*
 * Builds the command that starts a contract: the area id sits at the top level, and the object,
 * slot and contract ids go together into the nested record.
 */
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ContractStartRequest::Write() const { return engine::json::ToJson(*this); }

// The slot comes second and the object last, unlike the collect operation's map, object, slot; all
// four are integers, so a mix-up still compiles.
ContractStartOperation::ContractStartOperation(std::int32_t mapId, std::int32_t slotId, std::int32_t contractId,
    std::int32_t objectId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->Object.object_id = objectId;
    request->Object.SlotId = slotId;
    request->Object.ContractId = contractId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ContractStartRequest> {
    using R = ContractStartRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("obj", &R::Object));
    });
};

template struct engine::json::RecordCodec<ContractStartRequest>;
