/*
 * Pairs the product id with a sale mark that defaults to 0, so an ordinary delivery sends just the
 * product.
 */
#pragma once
// Starts the delivery car for a product.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct DeliveryInitRequest : BaseApiRequest {
    DeliveryInitRequest() : BaseApiRequest("scarinit") {}
    engine::json::Value Write() const override;

    // Sent as pid even when it is 0, since its key has no OmitDefault.
    std::int32_t ProductId = 0;
    // 1 for a sale offer.
    std::int32_t Offer = 0;
};

ENGINE_JSON_RECORD(DeliveryInitRequest);

class DeliveryInitOperation : public BaseApiOperation<DeliveryInitRequest> {
public:
    using Request = DeliveryInitRequest;

    DeliveryInitOperation(std::int32_t id, bool isSale);
};
