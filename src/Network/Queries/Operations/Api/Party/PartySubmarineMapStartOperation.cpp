#include "Network/Queries/Operations/Api/Party/PartySubmarineMapStartOperation.h"

#include <memory>

engine::json::Value PartySubmarineMapStartRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineMapStartOperation::PartySubmarineMapStartOperation(std::int32_t partyId, std::int32_t mapId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->MapId = mapId;
    SetRequestObject(request);
}
