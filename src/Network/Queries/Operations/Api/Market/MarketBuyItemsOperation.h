/*
 * A purchase needs two things: whose stall it is and which slot of it. The operation takes both
 * and stores them in a request with a fixed action.
 */
#pragma once
// Buys the listing of another player's slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct MarketBuyItemsRequest : BaseApiRequest {
    MarketBuyItemsRequest() : BaseApiRequest("rsshopbuy") {}
    engine::json::Value Write() const override;

    std::int32_t SlotId = 0;
    Nullable<std::string> SellerUid;
};

ENGINE_JSON_RECORD(MarketBuyItemsRequest);

class MarketBuyItemsOperation : public BaseApiOperation<MarketBuyItemsRequest> {
public:
    using Request = MarketBuyItemsRequest;

    MarketBuyItemsOperation(std::string uid, std::int32_t slotId);
};
