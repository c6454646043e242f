/*
 * Reuses the shared IdRequest, so no request type or JSON mapping is defined here; the id is a
 * slot id.
 */
#pragma once
// Throws a car order away.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class CarOrderRemoveOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit CarOrderRemoveOperation(std::int32_t slotId);
};
