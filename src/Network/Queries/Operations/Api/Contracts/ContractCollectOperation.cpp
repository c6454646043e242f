/*
 * Builds the command that collects a contract: the area id stays at the top level, while the
 * object and slot ids go into a nested record.
 */
#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<ContractCollectRequest> {
    using R = ContractCollectRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Only the key obj is named here; the keys inside it belong to the nested record's own
        // type.
        return std::make_tuple(Field("areaid", &R::AreaId), Field("obj", &R::Object));
    });
};

template struct engine::json::RecordCodec<ContractCollectRequest>;
