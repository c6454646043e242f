/*
 * Takes no arguments, so the operation names neither a delivery nor a price.
 */
#pragma once
// Speeds up the delivery.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class DeliverySpeedUpOperation : public BaseApiOperation<BaseApiRequest> {
public:
    DeliverySpeedUpOperation();
};
