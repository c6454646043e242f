/*
 * Fills the shared area quest request with the area and quest ids under estate2_quest_end.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2QuestEndOperation.h"

#include <memory>

Estate2QuestEndOperation::Estate2QuestEndOperation(std::int32_t areaId, std::int32_t questId)
{
    auto request = std::make_shared<Request>("estate2_quest_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    SetRequestObject(request);
}
