/*
 * Uses BaseApiRequest directly, because the command takes no arguments from the caller.
 */
#pragma once
// Collects the contest order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class PvpCollectOrderOperation : public BaseApiOperation<BaseApiRequest> {
public:
    PvpCollectOrderOperation();
};
