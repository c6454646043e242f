/*
 * Builds a waiting command whose length in seconds is parameter 0, with "1" as the table's
 * default.
 */
#include "Static/Story/NpcScripts/Commands/WaitCommandAction.h"

#include "Map/RolePlayer/Commands/NPCWaitCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& WaitCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* WaitCommandAction::ParamValues() const
{
    // Static, so the returned pointer stays valid after the call and the table is built only once.
    static const std::vector<ParamValue> table{
        {0, "Время (сек.)", "1", ParamValue::ValueType::Float},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> WaitCommandAction::commandFactory(BaseCommandController& controller)
{
    // Passes the action along as a shared pointer, which requires that one already owns it.
    auto command = std::make_shared<NPCWaitCommand>(controller, shared_from_this());
    command->Time = FloatParam(0);
    return command;
}
