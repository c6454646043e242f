/*
 * Builds a "woodclrstore" request from a clear type and an optional list of goods, and maps both
 * to JSON.
 */
#include "Network/Queries/Operations/Api/Map/WoodStoreMoveItems.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value WoodStoreMoveItemsRequest::Write() const { return engine::json::ToJson(*this); }

WoodStoreMoveItems::WoodStoreMoveItems(std::int32_t clearType, std::optional<std::vector<ItemCount>> items)
{
    auto request = std::make_shared<Request>();
    request->ClearType = clearType;
    // Moving keeps the optional's state: unset goods stay unset and "its" is left out, whereas a
    // set but empty list is still a value.
    request->Items = std::move(items);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<WoodStoreMoveItemsRequest> {
    using R = WoodStoreMoveItemsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("clear_type", &R::ClearType), Field("its", &R::Items));
    });
};

template struct engine::json::RecordCodec<WoodStoreMoveItemsRequest>;
