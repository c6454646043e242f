/*
 * Has no request type of its own: the advert options are the only input.
 */
#pragma once
// Takes the daily marathon reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class MarathonGetRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MarathonGetRewardOperation(const AdOptions* adOptions);
};
