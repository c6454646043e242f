#pragma once
// Uses a buff that fills a train box, named by its buff item id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class BuffTrainFillBoxOperation : public BaseApiOperation<RequestData::IdRequest> {
public:
    using Request = RequestData::IdRequest;

    explicit BuffTrainFillBoxOperation(std::int32_t buffItemId);
};
