/*
 * Uses the shared id request, with the slot number as its id, so no JSON mapping of its own is
 * needed.
 */
#pragma once
// Advertises a slot's listing for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MarketAddAdToSlotOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    MarketAddAdToSlotOperation(std::int32_t slotId, const AdOptions* adOptions);
};
