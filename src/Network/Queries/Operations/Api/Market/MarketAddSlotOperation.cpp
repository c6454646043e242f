#include "Network/Queries/Operations/Api/Market/MarketAddSlotOperation.h"

#include <memory>

engine::json::Value MarketAddSlotRequest::Write() const { return engine::json::ToJson(*this); }

MarketAddSlotOperation::MarketAddSlotOperation(std::int32_t addSlotK)
{
    auto request = std::make_shared<Request>();
    request->Step = addSlotK;
    SetRequestObject(request);
}
