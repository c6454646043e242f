#pragma once
// Asks for free estate orders.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstateOrdersFreeOperation : public BaseApiOperation<BaseApiRequest> {
public:
    EstateOrdersFreeOperation();
};
