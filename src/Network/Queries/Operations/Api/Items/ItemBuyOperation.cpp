/*
 * Builds the "itembuy" request from a list of shop entries, an area and advert options. Both
 * constructors end in the vector one, so the request is assembled in a single place; Write then
 * serializes the entries through their own nested Mapping.
 */
#include "Network/Queries/Operations/Api/Items/ItemBuyOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value ItemBuyRequest::Write() const { return engine::json::ToJson(*this); }

// Wraps the single purchase in a one-element list: entry 7 with count 3 gives "buys" as
// [{"id":7,"cnt":3}].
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

template <>
struct engine::json::Mapping<ItemBuyRequest::ShopItemCountInternal> {
    using R = ItemBuyRequest::ShopItemCountInternal;
    // A nested element isn't a request, so it lists its fields without RequestFields and the base
    // fields.
    static constexpr auto Fields = std::make_tuple(Field("id", &R::Id), Field("cnt", &R::Count));
};

template <>
struct engine::json::Mapping<ItemBuyRequest> {
    using R = ItemBuyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("buys", &R::Buys), Field("area", &R::Area));
    });
};

template struct engine::json::RecordCodec<ItemBuyRequest::ShopItemCountInternal>;
template struct engine::json::RecordCodec<ItemBuyRequest>;
