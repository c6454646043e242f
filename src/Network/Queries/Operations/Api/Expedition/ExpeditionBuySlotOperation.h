/*
 * Declares an argument-free operation: neither a slot number nor a price is passed in by the
 * caller.
 */
#pragma once
// Buys an expedition slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class ExpeditionBuySlotOperation : public BaseApiOperation<BaseApiRequest> {
public:
    ExpeditionBuySlotOperation();
};
