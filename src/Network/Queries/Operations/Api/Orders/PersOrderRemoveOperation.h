/*
 * Adds only a constructor to the operation base; the id travels in the shared IdRequest, as for
 * removing a car order.
 */
#pragma once
// Throws a character's order away.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class PersOrderRemoveOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit PersOrderRemoveOperation(std::int32_t id);
};
