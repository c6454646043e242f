/*
 * Declares a command without arguments, so the plain base request is enough.
 */
#pragma once
// Removes the train order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class TrainRemoveOperation : public BaseApiOperation<BaseApiRequest> {
public:
    TrainRemoveOperation();
};
