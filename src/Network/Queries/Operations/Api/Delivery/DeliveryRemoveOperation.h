/*
 * Names no delivery, as the base request is used without added fields.
 */
#pragma once
// Cancels the delivery.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class DeliveryRemoveOperation : public BaseApiOperation<BaseApiRequest> {
public:
    DeliveryRemoveOperation();
};
