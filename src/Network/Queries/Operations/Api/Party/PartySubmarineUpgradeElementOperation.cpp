#include "Network/Queries/Operations/Api/Party/PartySubmarineUpgradeElementOperation.h"

#include <memory>

engine::json::Value PartySubmarineUpgradeElementRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineUpgradeElementOperation::PartySubmarineUpgradeElementOperation(std::int32_t partyId,
    std::int32_t elementId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->ElementId = elementId;
    SetRequestObject(request);
}
