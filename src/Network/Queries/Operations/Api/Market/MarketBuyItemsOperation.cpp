#include "Network/Queries/Operations/Api/Market/MarketBuyItemsOperation.h"

#include <memory>
#include <utility>

engine::json::Value MarketBuyItemsRequest::Write() const { return engine::json::ToJson(*this); }

MarketBuyItemsOperation::MarketBuyItemsOperation(std::string uid, std::int32_t slotId)
{
    auto request = std::make_shared<Request>();
    request->SlotId = slotId;
    request->SellerUid = std::move(uid);
    SetRequestObject(request);
}
