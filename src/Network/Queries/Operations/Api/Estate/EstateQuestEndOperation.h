/*
 * Declares the operation over the shared AreaQuestEndRequest; the area id comes first, then the
 * quest id, both plain int32 values.
 */
#pragma once
// Completes a quest of the estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaQuestEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateQuestEndOperation : public BaseApiOperation<RequestData::AreaQuestEndRequest> {
public:
    using Request = RequestData::AreaQuestEndRequest;

    EstateQuestEndOperation(std::int32_t areaId, std::int32_t questId);
};
