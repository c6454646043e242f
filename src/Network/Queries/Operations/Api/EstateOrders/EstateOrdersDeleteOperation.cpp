#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersDeleteOperation.h"

#include <memory>

engine::json::Value EstateOrdersDeleteRequest::Write() const { return engine::json::ToJson(*this); }

EstateOrdersDeleteOperation::EstateOrdersDeleteOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    if (slotId >= 0) {
        request->Slot = slotId;
    }
    SetRequestObject(request);
}
