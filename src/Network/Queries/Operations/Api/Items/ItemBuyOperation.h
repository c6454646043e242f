#pragma once
// Buys items from the shop for their price (crystals, coins or a watched
// advert): one element per shop entry bought, in the caller's order, each with
// the shop entry's id (not the id of the item it sells) and a count.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <vector>

struct ItemBuyRequest : BaseApiRequest {
    struct ShopItemCountInternal {
        std::int32_t Id = 0;
        std::int32_t Count = 0;
    };

    ItemBuyRequest() : BaseApiRequest("itembuy") {}
    engine::json::Value Write() const override;

    std::vector<ShopItemCountInternal> Buys;
    // The area the items are bought for.
    std::int32_t Area = 0;
};

ENGINE_JSON_RECORD(ItemBuyRequest::ShopItemCountInternal);

ENGINE_JSON_RECORD(ItemBuyRequest);

class ItemBuyOperation : public BaseApiOperation<ItemBuyRequest> {
public:
    using Request = ItemBuyRequest;
    using ShopItemCountInternal = Request::ShopItemCountInternal;

    // One shop entry, by its id, and how many of it.
    ItemBuyOperation(std::int32_t shopItemId, std::int32_t count, std::int32_t areaId, const AdOptions* adOptions);
    ItemBuyOperation(std::vector<ShopItemCountInternal> shopItemCount, std::int32_t areaId, const AdOptions* adOptions);
};
