/*
 * Declares the operation over EstateOrderPayRequest, whose action is chosen by the constructor;
 * slot id comes before money, and both are int32.
 */
#pragma once
// Buys the missing goods of an estate order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrderPayRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateOrdersBuyOperation : public BaseApiOperation<EstateOrderPayRequest> {
public:
    using Request = EstateOrderPayRequest;

    EstateOrdersBuyOperation(std::int32_t slotId, std::int32_t money, const AdOptions* adOptions);
};
