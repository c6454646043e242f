/*
 * Passes two cells to a trajectory command or, when forced, puts the walker on the second one at
 * once.
 */
#include "Static/Story/NpcScripts/Commands/GoWithTrajectoryCommandAction.h"

#include "Map/RolePlayer/Commands/NPCGoWithTrajectoryCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>
#include <vector>

const ActionType& GoWithTrajectoryCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

std::shared_ptr<NPCCommandBase> GoWithTrajectoryCommandAction::commandFactory(BaseCommandController& controller)
{
    return std::make_shared<NPCGoWithTrajectoryCommand>(
        controller, shared_from_this(), std::vector<IsoCell>{Vector2Param(0, 1), Vector2Param(2, 3)});
}

std::shared_ptr<NPCCommandBase> GoWithTrajectoryCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    // No path is searched and the first cell is ignored: parameters 3, 4, 7, 8 put the walker on
    // (7, 8).
    PutWalker(controller, Vector2Param(2, 3));
    return nullptr;
}
