/*
 * Builds an on-screen bubble command for the part's own object or, failing that, for the walker.
 */
#include "Static/Story/NpcScripts/Commands/NewBubbleCommandAction.h"

#include "Map/RolePlayer/Commands/NPCGUIBubbleCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& NewBubbleCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* NewBubbleCommandAction::ParamValues() const
{
    // Index 1 has no descriptor and is not read; the duration sits at 2, as in the factory.
    static const std::vector<ParamValue> table{
        {0, "Текст диалога", "", ParamValue::ValueType::String},
        {2, "Продолжительность", "5", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> NewBubbleCommandAction::commandFactory(BaseCommandController& controller)
{
    ::MapObject* target = MapObject();
    // Covers both an id that was never set and one the current map does not know.
    if (target == nullptr) {
        target = WalkerObject(controller);
    }
    return target != nullptr
        ? std::make_shared<NPCGUIBubbleCommand>(controller, shared_from_this(), target, StringParam(0), IntParam(2))
        : nullptr;
}
