#include "Network/Queries/Operations/Api/Items/ItemExchangeForExpOperation.h"

#include <memory>
#include <utility>

engine::json::Value ItemExchangeForExpRequest::Write() const { return engine::json::ToJson(*this); }

ItemExchangeForExpOperation::ItemExchangeForExpOperation(ItemCount itemCount)
{
    auto request = std::make_shared<Request>();
    request->Item = std::move(itemCount);
    SetRequestObject(request);
}
