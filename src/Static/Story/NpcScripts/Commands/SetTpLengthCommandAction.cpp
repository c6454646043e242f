/*
 * Writes the length straight into the walker's character component and returns null in both runs.
 * Without a walker nothing changes.
 */
#include "Static/Story/NpcScripts/Commands/SetTpLengthCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& SetTpLengthCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* SetTpLengthCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Длина пути", "15", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> SetTpLengthCommandAction::commandFactory(BaseCommandController& controller)
{
    if (MapObjectPersComponent* walker = Walker(controller)) {
        // Set on the component itself, so unlike the speed it needs no move logic.
        walker->PathLengthToPortal = IntParam(0);
    }
    return nullptr;
}

std::shared_ptr<NPCCommandBase> SetTpLengthCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    // Setting a value takes no time, so the forced run is identical.
    return commandFactory(controller);
}
