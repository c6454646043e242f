/*
 * Takes just the slot number, sent as the id of the shared id request, with no advert options.
 */
#pragma once
// Takes the money of a sold listing.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MarketGetRewardOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit MarketGetRewardOperation(std::int32_t slotId);
};
