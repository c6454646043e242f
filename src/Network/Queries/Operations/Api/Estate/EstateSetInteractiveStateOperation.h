#pragma once
// Stores the interactive state of an object of the estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetStateRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateSetInteractiveStateOperation : public BaseApiOperation<EstateSetStateRequest> {
public:
    using Request = EstateSetStateRequest;

    EstateSetInteractiveStateOperation(std::int32_t objectId, std::int32_t state, std::int32_t areaId);
};
