#pragma once
// Empties the sawmill store: clear type 2 moves its goods into the storage, 1
// sells them. The sawmill leaves the goods unset, so "its" is not sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <optional>
#include <vector>

struct WoodStoreMoveItemsRequest : BaseApiRequest {
    WoodStoreMoveItemsRequest() : BaseApiRequest("woodclrstore") {}
    engine::json::Value Write() const override;

    std::int32_t ClearType = 0;
    std::optional<std::vector<ItemCount>> Items;
};

ENGINE_JSON_RECORD(WoodStoreMoveItemsRequest);

class WoodStoreMoveItems : public BaseApiOperation<WoodStoreMoveItemsRequest> {
public:
    using Request = WoodStoreMoveItemsRequest;

    WoodStoreMoveItems(std::int32_t clearType, std::optional<std::vector<ItemCount>> items);
};
