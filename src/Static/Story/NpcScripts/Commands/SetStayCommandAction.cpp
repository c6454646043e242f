/*
 * Sets the idle animation on the walker's animation queue at once, the same way for ordinary and
 * forced runs, and lets an editor choice be stored and previewed. Both factories return null.
 */
#include "Static/Story/NpcScripts/Commands/SetStayCommandAction.h"

#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& SetStayCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* SetStayCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Анимация персонажа", "stay", ParamValue::ValueType::String},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> SetStayCommandAction::commandFactory(BaseCommandController& controller)
{
    if (::MapObject* walker = WalkerObject(controller)) {
        walker->AddMapComponent<MapObjectAnimQueueComponent>().SetIdleAnim(StringParam(0));
    }
    return nullptr;
}

std::shared_ptr<NPCCommandBase> SetStayCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    return commandFactory(controller);
}

void SetStayCommandAction::SetSelectDrop(const std::string& value)
{
    // Stored before the preview, so SelectDrop() already reports the new choice. The preview uses
    // the target whose animations Drop() offers.
    SetParam(0, value);
    PreviewAnimation(AnimationTarget(), value);
}
