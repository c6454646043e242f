#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderEndOperation.h"

#include <memory>

engine::json::Value EstatePostmanOrderEndRequest::Write() const { return engine::json::ToJson(*this); }

EstatePostmanOrderEndOperation::EstatePostmanOrderEndOperation(std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->SlotId = slotId;
    SetRequestObject(request);
}
