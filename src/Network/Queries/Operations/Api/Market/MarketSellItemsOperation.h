#pragma once
// Puts goods on sale in a stall slot. "tp" says whether the listing is
// advertised; it is this command's own key, always sent, in place of the
// advert type of the common keys.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Static/Items/ItemCountPrice.h"

#include <cstdint>

struct MarketSellItemsRequest : BaseApiRequest {
    MarketSellItemsRequest() : BaseApiRequest("rsshopaddit") {}
    engine::json::Value Write() const override;

    std::int32_t SlotId = 0;
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    // The price asked.
    std::int32_t Price = 0;
    std::int32_t Advertise = 0;
    // 1 when put up from the storage-upgrade window.
    std::int32_t NeedPlace = 0;
};

ENGINE_JSON_RECORD(MarketSellItemsRequest);

class MarketSellItemsOperation : public BaseApiOperation<MarketSellItemsRequest> {
public:
    using Request = MarketSellItemsRequest;

    MarketSellItemsOperation(std::int32_t slotId, const ItemCountPrice& itemCountPrice, bool needAd,
        bool fromStorageUpgradeWindow);
};
