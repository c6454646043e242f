/*
 * Fills the area, quest and task ids of the shared task-end request under the second estate's
 * action name.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2TaskEndOperation.h"

#include <memory>

Estate2TaskEndOperation::Estate2TaskEndOperation(std::int32_t areaId, std::int32_t questId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>("estate2_task_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    request->TaskId = taskId;
    SetRequestObject(request);
}
