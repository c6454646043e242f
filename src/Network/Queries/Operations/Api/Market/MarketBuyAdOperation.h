#pragma once
// Buys the market advert for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class MarketBuyAdOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MarketBuyAdOperation(const AdOptions* adOptions);
};
