#pragma once
// Takes the postman reward; for a watched advert when advert options are given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstatePostmanOrderTakeRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit EstatePostmanOrderTakeRewardOperation(const AdOptions* adOptions);
};
