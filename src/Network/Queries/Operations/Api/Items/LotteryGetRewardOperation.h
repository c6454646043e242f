/*
 * Declares an operation without parameters or payload of its own, using BaseApiRequest directly as
 * its request type.
 */
#pragma once
// Takes the lottery reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class LotteryGetRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    LotteryGetRewardOperation();
};
