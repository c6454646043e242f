/*
 * Shows or hides the walker at once according to parameter 0 and returns null, leaving no command
 * to run.
 */
#include "Static/Story/NpcScripts/Commands/SetVisibilityCommandAction.h"

#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& SetVisibilityCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* SetVisibilityCommandAction::ParamValues() const
{
    // With the default of "1", a command without the parameter shows the walker.
    static const std::vector<ParamValue> table{
        {0, "Показывать объект", "1", ParamValue::ValueType::Bool},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> SetVisibilityCommandAction::commandFactory(BaseCommandController& controller)
{
    if (::MapObject* walker = WalkerObject(controller)) {
        walker->SetIsShowed(BoolParam(0));
    }
    return nullptr;
}
