/*
 * Uses the base request as it is, since the operation takes no arguments to send.
 */
#pragma once
// Takes the delivered goods.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class DeliveryGetOperation : public BaseApiOperation<BaseApiRequest> {
public:
    DeliveryGetOperation();
};
