#pragma once
// The batch the request manager builds from the commands queued during a frame.

#include "Network/Queries/BaseApiMultiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <memory>
#include <vector>

class MultiRequestOperation : public BaseApiOperation<BaseApiMultiRequest, BaseApiResponse> {
public:
    // The records in the given order.
    explicit MultiRequestOperation(std::vector<std::shared_ptr<BaseRequest>> requests);
};
