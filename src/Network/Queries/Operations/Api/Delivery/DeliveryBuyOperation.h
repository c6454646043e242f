/*
 * Shares its request type with the product search; the command name given in the constructor tells
 * the two apart.
 */
#pragma once
// Buys one offer of the delivery car.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class DeliveryBuyOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit DeliveryBuyOperation(std::int32_t id);
};
