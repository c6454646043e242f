#include "Network/Queries/Operations/Api/Cheat/CheatGetItemOperation.h"

#include <memory>

engine::json::Value CheatGetItemRequest::Write() const { return engine::json::ToJson(*this); }

CheatGetItemOperation::CheatGetItemOperation(std::int32_t itemId, std::int32_t count)
{
    auto request = std::make_shared<Request>();
    request->ItemId = itemId;
    request->Count = count;
    SetRequestObject(request);
}
