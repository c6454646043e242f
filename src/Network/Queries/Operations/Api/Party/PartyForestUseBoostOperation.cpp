#include "Network/Queries/Operations/Api/Party/PartyForestUseBoostOperation.h"

#include <memory>

engine::json::Value PartyForestUseBoostRequest::Write() const { return engine::json::ToJson(*this); }

PartyForestUseBoostOperation::PartyForestUseBoostOperation(std::int32_t partyId, std::int32_t column, std::int32_t row,
    std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Column = column;
    request->Row = row;
    request->Tool = itemId;
    SetRequestObject(request);
}
