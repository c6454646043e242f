/*
 * Needs no request type of its own, so it uses the base request directly.
 */
#pragma once
// Takes the rating reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class RatingRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    RatingRewardOperation();
};
