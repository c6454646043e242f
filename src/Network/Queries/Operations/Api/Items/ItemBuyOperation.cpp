#include "Network/Queries/Operations/Api/Items/ItemBuyOperation.h"

#include <memory>
#include <utility>

engine::json::Value ItemBuyRequest::Write() const { return engine::json::ToJson(*this); }

ItemBuyOperation::ItemBuyOperation(
    std::int32_t shopItemId, std::int32_t count, std::int32_t areaId, const AdOptions* adOptions)
    : ItemBuyOperation({ShopItemCountInternal{shopItemId, count}}, areaId, adOptions)
{
}

ItemBuyOperation::ItemBuyOperation(
    std::vector<ShopItemCountInternal> shopItemCount, std::int32_t areaId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->Buys = std::move(shopItemCount);
    request->Area = areaId;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
