/*
 * Declares the operation over the shared AreaTaskEndRequest; the ids go in as area, quest, task,
 * and a mix-up would still compile.
 */
#pragma once
// Completes a task of the estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaTaskEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class EstateTaskEndOperation : public BaseApiOperation<RequestData::AreaTaskEndRequest> {
public:
    using Request = RequestData::AreaTaskEndRequest;

    EstateTaskEndOperation(std::int32_t areaId, std::int32_t questId, std::int32_t taskId);
};
