/*
 * Builds an "rsshopbuy" request from the seller's uid and the slot number and maps both to JSON.
 */
#include "Network/Queries/Operations/Api/Market/MarketBuyItemsOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<MarketBuyItemsRequest> {
    using R = MarketBuyItemsRequest;
    // Here "id" is the seller and "slot" the slot, whereas the sell request uses "id" for the
    // slot.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("slot", &R::SlotId), Field("id", &R::SellerUid));
    });
};

template struct engine::json::RecordCodec<MarketBuyItemsRequest>;
