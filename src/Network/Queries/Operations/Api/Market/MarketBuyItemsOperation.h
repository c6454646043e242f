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

template <>
struct engine::json::Mapping<MarketBuyItemsRequest> {
    using R = MarketBuyItemsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::SlotId), Field("id", &R::SellerUid));
    });
};

class MarketBuyItemsOperation : public BaseApiOperation<MarketBuyItemsRequest> {
public:
    using Request = MarketBuyItemsRequest;

    MarketBuyItemsOperation(std::string uid, std::int32_t slotId);
};
