#include "Static/Story/Quests/WaitLevelTask.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& WaitLevelTask::Type() const { return LocationQuests::GetTaskType(TYPE); }
