/*
 * Builds a map bubble command from the text in parameter 0 and the duration in parameter 1, with a
 * table supplying the defaults for both.
 */
#include "Static/Story/NpcScripts/Commands/BubbleCommandAction.h"

#include "Map/RolePlayer/Commands/NPCMapBubbleCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& BubbleCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* BubbleCommandAction::ParamValues() const
{
    // Static because the caller gets a pointer to it, which must outlive the call.
    static const std::vector<ParamValue> table{
        {0, "Текст диалога", "", ParamValue::ValueType::String},
        {1, "Продолжительность появления", "1", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> BubbleCommandAction::commandFactory(BaseCommandController& controller)
{
    // The duration is read as a whole number and then converted: "2" arrives as 2.0f.
    return std::make_shared<NPCMapBubbleCommand>(controller, shared_from_this(), StringParam(0), static_cast<float>(IntParam(1)));
}
