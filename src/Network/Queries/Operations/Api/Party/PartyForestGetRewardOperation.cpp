#include "Network/Queries/Operations/Api/Party/PartyForestGetRewardOperation.h"

#include <memory>

engine::json::Value PartyForestGetRewardRequest::Write() const { return engine::json::ToJson(*this); }

PartyForestGetRewardOperation::PartyForestGetRewardOperation(std::int32_t partyId, std::int32_t column,
    std::int32_t row)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Column = column;
    request->Row = row;
    SetRequestObject(request);
}
