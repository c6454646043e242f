/*
 * Declares an argument-free operation: constructing it already attaches the complete request, so
 * nothing is left to fill in.
 */
#pragma once
// Completes the estate order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstateOrdersEndOperation : public BaseApiOperation<BaseApiRequest> {
public:
    EstateOrdersEndOperation();
};
