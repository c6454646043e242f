/*
 * Builds the command that finishes a contract at once: the constructor fills the three ids, the
 * crystals and the ticket mark, and the mapping gives them their short keys.
 */
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ContractSpeedupRequest::Write() const { return engine::json::ToJson(*this); }

ContractSpeedupOperation::ContractSpeedupOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t slotId,
    std::int32_t count, bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->SlotId = slotId;
    request->Money2 = count;
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ContractSpeedupRequest> {
    using R = ContractSpeedupRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The crystals are sent even at 0, while ticket is left out at 0: count 0 with byTicket
        // true gives c 0 and ticket 1.
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("sid", &R::SlotId),
            Field("c", &R::Money2), Field("ticket", &R::Ticket).OmitDefault());
    });
};

template struct engine::json::RecordCodec<ContractSpeedupRequest>;
