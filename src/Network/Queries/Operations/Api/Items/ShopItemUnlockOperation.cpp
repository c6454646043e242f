#include "Network/Queries/Operations/Api/Items/ShopItemUnlockOperation.h"

#include <memory>

engine::json::Value ShopItemUnlockRequest::Write() const { return engine::json::ToJson(*this); }

ShopItemUnlockOperation::ShopItemUnlockOperation(std::int32_t shopItemId)
{
    auto request = std::make_shared<Request>();
    request->ShopId = shopItemId;
    SetRequestObject(request);
}
