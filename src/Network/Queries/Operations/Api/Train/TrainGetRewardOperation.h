#pragma once
// Takes the reward of the completed train.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class TrainGetRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit TrainGetRewardOperation(const AdOptions* adOptions);
};
