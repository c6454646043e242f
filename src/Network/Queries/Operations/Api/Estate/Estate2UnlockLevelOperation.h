#pragma once
// Unlocks a level of an entity of the second estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class Estate2UnlockLevelOperation : public BaseApiOperation<EstateUnlockLevelRequest> {
public:
    using Request = EstateUnlockLevelRequest;

    Estate2UnlockLevelOperation(std::int32_t entityId, std::int32_t level, std::int32_t areaId);
};
