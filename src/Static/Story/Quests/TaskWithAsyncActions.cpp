/*
 * Swaps the sequential run of the child actions for a parallel one; progress and help stay as
 * inherited, since they read only the children's state.
 */
#include "Static/Story/Quests/TaskWithAsyncActions.h"

#include "Static/Story/Quests/ActionWithActions.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& TaskWithAsyncActions::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> TaskWithAsyncActions::Execute() { return ActionWithActions::RunParallel(Actions); }

engine::Promise<void> TaskWithAsyncActions::ExecuteMany() { return ActionWithActions::RunParallel(Actions, true); }
