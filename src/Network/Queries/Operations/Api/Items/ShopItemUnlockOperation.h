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

template <>
struct engine::json::Mapping<ShopItemUnlockRequest> {
    using R = ShopItemUnlockRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("shopid", &R::ShopId));
    });
};

class ShopItemUnlockOperation : public BaseApiOperation<ShopItemUnlockRequest> {
public:
    using Request = ShopItemUnlockRequest;

    explicit ShopItemUnlockOperation(std::int32_t shopItemId);
};
