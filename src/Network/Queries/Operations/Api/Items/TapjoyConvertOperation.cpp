#include "Network/Queries/Operations/Api/Items/TapjoyConvertOperation.h"

#include <memory>

engine::json::Value TapjoyConvertRequest::Write() const { return engine::json::ToJson(*this); }

TapjoyConvertOperation::TapjoyConvertOperation(std::int32_t itemId)
{
    auto request = std::make_shared<Request>();
    request->ItemId = itemId;
    SetRequestObject(request);
}
