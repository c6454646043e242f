/*
 * Fills the area, quest and task ids of the shared task-end request under this estate's action
 * name.
 */
#include "Network/Queries/Operations/Api/Estate/EstateTaskEndOperation.h"

#include <memory>

EstateTaskEndOperation::EstateTaskEndOperation(std::int32_t areaId, std::int32_t questId, std::int32_t taskId)
{
    auto request = std::make_shared<Request>("estate_task_end");
    request->AreaId = areaId;
    request->QuestId = questId;
    request->TaskId = taskId;
    SetRequestObject(request);
}
