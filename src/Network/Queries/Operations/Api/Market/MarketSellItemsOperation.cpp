/*
 * Builds an "rsshopaddit" request from the slot, the goods with their count and price, and two
 * flags, and maps it to JSON.
 */
#include "Network/Queries/Operations/Api/Market/MarketSellItemsOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MarketSellItemsRequest::Write() const { return engine::json::ToJson(*this); }

MarketSellItemsOperation::MarketSellItemsOperation(std::int32_t slotId, const ItemCountPrice& itemCountPrice,
    bool needAd, bool fromStorageUpgradeWindow)
{
    auto request = std::make_shared<Request>();
    request->SlotId = slotId;
    request->ItemId = itemCountPrice.ItemId;
    request->Count = itemCountPrice.Count;
    request->Price = itemCountPrice.Price;
    // Both flags are stored as 1 or 0 and neither is dropped at 0, so a listing without an advert
    // says "tp": 0.
    request->Advertise = needAd ? 1 : 0;
    request->NeedPlace = fromStorageUpgradeWindow ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MarketSellItemsRequest> {
    using R = MarketSellItemsRequest;
    // The key "rcnt" is the price and "cnt" the number of goods; the two are easy to swap.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::SlotId), Field("it", &R::ItemId), Field("cnt", &R::Count),
            Field("rcnt", &R::Price), Field("tp", &R::Advertise), Field("need_place", &R::NeedPlace));
    });
};

template struct engine::json::RecordCodec<MarketSellItemsRequest>;
