/*
 * Builds the command that speeds a contract up with a boost item: three ids point to the slot, and
 * two optional values carry the boost item and the tutorial mark.
 */
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupByBoostOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ContractSpeedupByBoostRequest::Write() const { return engine::json::ToJson(*this); }

ContractSpeedupByBoostOperation::ContractSpeedupByBoostOperation(std::int32_t map_id, std::int32_t object_id,
    std::int32_t slotId, bool isTutor, std::optional<std::int32_t> ticketItemId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->SlotId = slotId;
    // An empty ticketItemId stays empty in the request, which differs from an id of 0, as that
    // counts as a value.
    request->TicketId = ticketItemId;
    // Outside a tutorial Tutor is left without a value instead of being set to 0.
    if (isTutor) {
        request->Tutor = 1;
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ContractSpeedupByBoostRequest> {
    using R = ContractSpeedupByBoostRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("sid", &R::SlotId),
            Field("ticket", &R::TicketId), Field("tutor", &R::Tutor));
    });
};

template struct engine::json::RecordCodec<ContractSpeedupByBoostRequest>;
