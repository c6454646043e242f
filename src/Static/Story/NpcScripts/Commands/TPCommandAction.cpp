/*
 * Moves the walker to a cell, either through an NPCTpCommand with timing and animations or, when
 * forced, directly. Both ways read the cell from parameters 0 and 1.
 */
#include "Static/Story/NpcScripts/Commands/TPCommandAction.h"

#include "Map/RolePlayer/Commands/NPCTpCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& TPCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* TPCommandAction::ParamValues() const
{
    // Starts at index 2 because 0 and 1 hold the cell.
    static const std::vector<ParamValue> table{
        {2, "Время исчезновения", "0", ParamValue::ValueType::Float},
        {3, "Анимация исчезновения", "", ParamValue::ValueType::String},
        {4, "Анимация появления", "", ParamValue::ValueType::String},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> TPCommandAction::commandFactory(BaseCommandController& controller)
{
    // shared_from_this needs this action to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    auto command = std::make_shared<NPCTpCommand>(controller, shared_from_this());
    command->Point = Vector2Param(0, 1);
    command->Time = FloatParam(2);
    command->StartAnim = StringParam(3);
    command->EndAnim = StringParam(4);
    return command;
}

std::shared_ptr<NPCCommandBase> TPCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    // Time and both animations are ignored here: the walker is placed at once and no command
    // remains.
    PutWalker(controller, Vector2Param(0, 1));
    return nullptr;
}
