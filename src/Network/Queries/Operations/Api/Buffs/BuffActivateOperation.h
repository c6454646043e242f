/*
 * Declares an operation that reuses the shared IdRequest, so it needs no record or keys of its
 * own.
 */
#pragma once
// Activates a buff, by its item id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BuffActivateOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    // Explicit, so a bare integer never turns into an operation by implicit conversion.
    explicit BuffActivateOperation(std::int32_t id);
};
