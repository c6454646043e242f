/*
 * Sends the walker to the cell in parameters 0 and 1, through a go-to command or, when forced, by
 * a path search and a direct move to the path's end. Length, turn and speed affect the command
 * only.
 */
#include "Static/Story/NpcScripts/Commands/GoToPointCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/RolePlayer/Commands/NPCGoToCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& GoToPointCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* GoToPointCommandAction::ParamValues() const
{
    // The target cell has no descriptors and so no defaults here; the indexes must match those
    // read in the factory.
    static const std::vector<ParamValue> table{
        {3, "Длина перемещения", "-1", ParamValue::ValueType::Int},
        {4, "Поворот после (0-4)", "0", ParamValue::ValueType::Int},
        {5, "Скорость", "-1", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> GoToPointCommandAction::commandFactory(BaseCommandController& controller)
{
    auto command = std::make_shared<NPCGoToCommand>(controller, shared_from_this(), Vector2Param(0, 1));
    command->TpLength = IntParam(3);
    command->RotateAfter = IntParam(4);
    command->Speed = IntParam(5);
    return command;
}

std::shared_ptr<NPCCommandBase> GoToPointCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    const PlayerMoveLogic* logic = Walker(controller) != nullptr ? Walker(controller)->MovableLogic() : nullptr;
    // A missing walker or move logic is passed on as std::nullopt, so the helper is called in
    // either case and has to accept an empty path.
    PutWalkerAtPathEnd(controller, logic != nullptr ? logic->FindPath(Vector2Param(0, 1)) : std::nullopt);
    return nullptr;
}
