/*
 * Declares the request record and the operation that fills it. One ItemCount is carried per
 * request, so exchanging several kinds of item takes several operations.
 */
#pragma once
// Exchanges items for experience.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Static/Items/ItemCount.h"

struct ItemExchangeForExpRequest : BaseApiRequest {
    ItemExchangeForExpRequest() : BaseApiRequest("to_exp") {}
    engine::json::Value Write() const override;

    // The items given up.
    ItemCount Item;
};

ENGINE_JSON_RECORD(ItemExchangeForExpRequest);

class ItemExchangeForExpOperation : public BaseApiOperation<ItemExchangeForExpRequest> {
public:
    using Request = ItemExchangeForExpRequest;

    // Explicit, so an ItemCount never turns into an operation by implicit conversion.
    explicit ItemExchangeForExpOperation(ItemCount itemCount);
};
