/*
 * Switches the walker's walking animation on the spot instead of building a command that runs over
 * time. The ordinary and the forced run share one path, and the drop-down methods read and write
 * the same parameter 0 that the run uses.
 */
#include "Static/Story/NpcScripts/Commands/SetWalkCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Utils/Utils.h"

#include <memory>

const ActionType& SetWalkCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* SetWalkCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Анимация персонажа", "walk", ParamValue::ValueType::String},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> SetWalkCommandAction::commandFactory(BaseCommandController& controller)
{
    MapObjectPersComponent* walker = Walker(controller);
    // A missing walker, or one without movement logic, leaves the step without effect rather than
    // failing.
    if (PlayerMoveLogic* logic = walker != nullptr ? walker->MovableLogic() : nullptr) {
        logic->WalkAnim = Utils::RegexString(StringParam(0));
    }
    // The change is already made, so there is no command left to run.
    return nullptr;
}

std::shared_ptr<NPCCommandBase> SetWalkCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    return commandFactory(controller);
}

std::string SetWalkCommandAction::SelectDrop() const { return Utils::RegexString(StringParam(0)); }

void SetWalkCommandAction::SetSelectDrop(const std::string& value)
{
    // Stored first and as given; RegexString is applied on reading, here in SelectDrop and in
    // commandFactory.
    SetParam(0, value);
    PreviewAnimation(AnimationTarget(), value);
}
