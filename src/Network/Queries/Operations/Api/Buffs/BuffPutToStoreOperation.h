#pragma once
// Puts a buff, by its item id, into the buff store.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BuffPutToStoreOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit BuffPutToStoreOperation(std::int32_t id);
};
