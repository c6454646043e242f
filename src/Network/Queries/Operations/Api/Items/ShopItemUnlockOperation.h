/*
 * Pairs the "shop_unlock" request with the operation that fills it on construction. The request
 * type carries one shop entry id and writes itself to JSON through its own Write override.
 */
#pragma once
// Unlocks a locked shop entry.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ShopItemUnlockRequest : BaseApiRequest {
    ShopItemUnlockRequest() : BaseApiRequest("shop_unlock") {}
    engine::json::Value Write() const override;

    std::int32_t ShopId = 0;
};

ENGINE_JSON_RECORD(ShopItemUnlockRequest);

class ShopItemUnlockOperation : public BaseApiOperation<ShopItemUnlockRequest> {
public:
    using Request = ShopItemUnlockRequest;

    explicit ShopItemUnlockOperation(std::int32_t shopItemId);
};
