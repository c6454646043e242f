/*
 * Declares the operation that pairs an order slot with a payment, reusing EstateOrderPayRequest
 * instead of defining a request type of its own.
 */
#pragma once
// Speeds an estate order up.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrderPayRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateOrdersSpeedUpOperation : public BaseApiOperation<EstateOrderPayRequest> {
public:
    using Request = EstateOrderPayRequest;

    EstateOrdersSpeedUpOperation(std::int32_t slotId, std::int32_t money, const AdOptions* adOptions);
};
