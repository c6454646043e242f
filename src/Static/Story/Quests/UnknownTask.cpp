/*
 * Fetches the task's descriptor through GetActionType rather than GetTaskType.
 */
#include "Static/Story/Quests/UnknownTask.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnknownTask::Type() const { return LocationQuests::GetActionType(TYPE); }
