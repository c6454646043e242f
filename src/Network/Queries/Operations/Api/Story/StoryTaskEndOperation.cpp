/*
 * Fills a shared area, quest and task request under the "story_task_end" command and hands it to
 * the base operation.
 */
#include "Network/Queries/Operations/Api/Story/StoryTaskEndOperation.h"

#include <memory>

StoryTaskEndOperation::StoryTaskEndOperation(std::int32_t areaId, std::int32_t questId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>("story_task_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    request->TaskId = taskId;
    SetRequestObject(request);
}
