#pragma once
// Empties a slot; for a watched advert when advert options are given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MarketClearSlotOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    MarketClearSlotOperation(std::int32_t slotId, const AdOptions* adOptions);
};
