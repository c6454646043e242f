#include "Network/Queries/Operations/Api/Party/PartySubmarineStoreClearOperation.h"

#include <memory>

engine::json::Value PartySubmarineStoreClearRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineStoreClearOperation::PartySubmarineStoreClearOperation(std::int32_t partyId, ClearType clearType)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Type = clearType;
    SetRequestObject(request);
}
