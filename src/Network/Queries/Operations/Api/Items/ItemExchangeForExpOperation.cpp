/*
 * Builds the "to_exp" request around one ItemCount. The constructor moves it into the record, and
 * Write serializes it through the Mapping.
 */
#include "Network/Queries/Operations/Api/Items/ItemExchangeForExpOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value ItemExchangeForExpRequest::Write() const { return engine::json::ToJson(*this); }

ItemExchangeForExpOperation::ItemExchangeForExpOperation(ItemCount itemCount)
{
    auto request = std::make_shared<Request>();
    request->Item = std::move(itemCount);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ItemExchangeForExpRequest> {
    using R = ItemExchangeForExpRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The whole ItemCount is nested under "item", so its inner keys come from its own mapping,
        // not from this one.
        return std::make_tuple(Field("item", &R::Item));
    });
};

template struct engine::json::RecordCodec<ItemExchangeForExpRequest>;
