/*
 * Declares the operation over the shared AreaTaskEndRequest; three int32 ids go in as area, quest,
 * task, an order the compiler can't check.
 */
#pragma once
// Completes a task of the second estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaTaskEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class Estate2TaskEndOperation : public BaseApiOperation<RequestData::AreaTaskEndRequest> {
public:
    using Request = RequestData::AreaTaskEndRequest;

    Estate2TaskEndOperation(std::int32_t areaId, std::int32_t questId, std::int32_t taskId);
};
