#pragma once
// The same command as BuffRemoveFromStoreOperation; nothing in the game sends it.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class RemoveFromStoreOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit RemoveFromStoreOperation(std::int32_t id);
};
