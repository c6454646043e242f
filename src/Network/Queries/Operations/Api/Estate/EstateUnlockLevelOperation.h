#pragma once
// Unlocks a level of an entity of the estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateUnlockLevelOperation : public BaseApiOperation<EstateUnlockLevelRequest> {
public:
    using Request = EstateUnlockLevelRequest;

    EstateUnlockLevelOperation(std::int32_t entityId, std::int32_t level, std::int32_t areaId);
};
