#pragma once
// Completes the current race task.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class RacingTaskTakeEndOperation : public BaseApiOperation<BaseApiRequest> {
public:
    RacingTaskTakeEndOperation();
};
