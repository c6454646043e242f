#pragma once
// Takes the estate order reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstateOrdersRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    EstateOrdersRewardOperation();
};
