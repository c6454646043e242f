#pragma once
// Buys one more race task.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class RacingTaskAddOperation : public BaseApiOperation<BaseApiRequest> {
public:
    RacingTaskAddOperation();
};
