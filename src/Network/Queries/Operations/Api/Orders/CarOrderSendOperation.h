/*
 * Uses the shared IdRequest for the slot id; advert options come in as a pointer and are applied
 * during construction.
 */
#pragma once
// Sends off a filled car order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class CarOrderSendOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    CarOrderSendOperation(std::int32_t slotId, const AdOptions* adOptions);
};
