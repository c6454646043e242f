#include "Network/Queries/Operations/Api/Party/SendStageOperation.h"

#include <memory>

engine::json::Value SendStageRequest::Write() const { return engine::json::ToJson(*this); }

SendStageOperation::SendStageOperation(std::int32_t offerId, std::int32_t stage)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    request->Stage = stage;
    SetRequestObject(request);
}
