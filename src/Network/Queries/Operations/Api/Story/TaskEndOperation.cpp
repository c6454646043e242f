/*
 * Sends "story_quest_end" with a task id besides the quest id; the map id travels as the request's
 * AreaId.
 */
#include "Network/Queries/Operations/Api/Story/TaskEndOperation.h"

#include <memory>

TaskEndOperation::TaskEndOperation(std::int32_t mapId, std::int32_t questId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>("story_quest_end");
    request->AreaId = mapId;
    request->QuestId = questId;
    request->TaskId = taskId;
    SetRequestObject(request);
}
