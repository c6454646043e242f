/*
 * Declares a command that adds no request type of its own: it reuses AreaQuestEndRequest, and the
 * constructor supplies the command name.
 */
#pragma once
// Completes a quest of a story island.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaQuestEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class StoryQuestEndOperation : public BaseApiOperation<RequestData::AreaQuestEndRequest> {
public:
    using Request = RequestData::AreaQuestEndRequest;

    StoryQuestEndOperation(std::int32_t areaId, std::int32_t questId);
};
