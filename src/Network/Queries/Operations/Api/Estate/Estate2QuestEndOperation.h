/*
 * Reuses the area quest request instead of declaring its own; the constructor adds the command
 * name and sets both ids.
 */
#pragma once
// Completes a quest of the second estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/AreaQuestEndRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class Estate2QuestEndOperation : public BaseApiOperation<RequestData::AreaQuestEndRequest> {
public:
    using Request = RequestData::AreaQuestEndRequest;

    Estate2QuestEndOperation(std::int32_t areaId, std::int32_t questId);
};
