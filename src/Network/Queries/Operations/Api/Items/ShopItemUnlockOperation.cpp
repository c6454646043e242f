/*
 * Turns a shop entry id into an unlock request during construction and hands it to the operation
 * base. Serialization goes through Write and the field mapping, which sends the id as "shopid".
 */
#include "Network/Queries/Operations/Api/Items/ShopItemUnlockOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ShopItemUnlockRequest::Write() const { return engine::json::ToJson(*this); }

ShopItemUnlockOperation::ShopItemUnlockOperation(std::int32_t shopItemId)
{
    auto request = std::make_shared<Request>();
    request->ShopId = shopItemId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ShopItemUnlockRequest> {
    using R = ShopItemUnlockRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("shopid", &R::ShopId));
    });
};

// Stays below the Mapping specialization, which must be declared before anything instantiates it.
template struct engine::json::RecordCodec<ShopItemUnlockRequest>;
