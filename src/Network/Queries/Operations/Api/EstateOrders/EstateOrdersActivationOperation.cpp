#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersActivationOperation.h"

#include <memory>

engine::json::Value EstateOrdersActivationRequest::Write() const { return engine::json::ToJson(*this); }

EstateOrdersActivationOperation::EstateOrdersActivationOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->Slot = slotId;
    SetRequestObject(request);
}
