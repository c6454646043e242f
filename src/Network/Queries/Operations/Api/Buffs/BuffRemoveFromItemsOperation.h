/*
 * Declares an operation on the shared IdRequest; the command name given in the constructor sets it
 * apart from its siblings.
 */
#pragma once
// Throws a buff away from the items.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BuffRemoveFromItemsOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    // Explicit, so a bare integer cannot silently become a removal.
    explicit BuffRemoveFromItemsOperation(std::int32_t id);
};
