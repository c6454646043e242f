#include "Network/Queries/Operations/Api/Map/WoodStoreMoveItems.h"

#include <memory>
#include <utility>

engine::json::Value WoodStoreMoveItemsRequest::Write() const { return engine::json::ToJson(*this); }

WoodStoreMoveItems::WoodStoreMoveItems(std::int32_t clearType, std::optional<std::vector<ItemCount>> items)
{
    auto request = std::make_shared<Request>();
    request->ClearType = clearType;
    request->Items = std::move(items);
    SetRequestObject(request);
}
