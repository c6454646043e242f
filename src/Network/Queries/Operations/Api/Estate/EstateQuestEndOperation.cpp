/*
 * Fills the area and quest ids of the shared quest-end request and hands it to the base operation.
 */
#include "Network/Queries/Operations/Api/Estate/EstateQuestEndOperation.h"

#include <memory>

EstateQuestEndOperation::EstateQuestEndOperation(std::int32_t areaId, std::int32_t questId)
{
    auto request = std::make_shared<Request>("estate_quest_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    SetRequestObject(request);
}
