/*
 * Builds the command that removes a contract: the area, object and slot ids are copied into the
 * request and written side by side.
 */
#include "Network/Queries/Operations/Api/Contracts/RemoveContractOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<RemoveContractRequest> {
    using R = RemoveContractRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The ids are flat, as in the speed-up commands, with no nested obj as in start and
        // collect.
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("sid", &R::SlotId));
    });
};

template struct engine::json::RecordCodec<RemoveContractRequest>;
