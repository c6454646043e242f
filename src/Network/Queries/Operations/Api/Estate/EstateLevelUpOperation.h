#pragma once
// Takes the estate level-up reward; for a watched advert when advert options
// are given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstateLevelUpOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit EstateLevelUpOperation(const AdOptions* adOptions);
};
