#pragma once
// A story task's end under the quest-end command name; nothing in the game
// sends it.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaTaskEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class TaskEndOperation : public BaseApiOperation<RequestData::AreaTaskEndRequest> {
public:
    using Request = RequestData::AreaTaskEndRequest;

    TaskEndOperation(std::int32_t mapId, std::int32_t questId, std::int32_t taskId);
};
