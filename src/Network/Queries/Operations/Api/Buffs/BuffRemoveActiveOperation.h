#pragma once
// Throws an active buff away, named by its buff item id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BuffRemoveActiveOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit BuffRemoveActiveOperation(std::int32_t buffItemId);
};
