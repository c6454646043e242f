/*
 * Writes the speed straight into the walker's move logic and returns null, as nothing remains to
 * be run. Without a walker or its move logic nothing changes.
 */
#include "Static/Story/NpcScripts/Commands/SetSpeedCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

const ActionType& SetSpeedCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* SetSpeedCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Скорость персонажа", "75", ParamValue::ValueType::Int},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> SetSpeedCommandAction::commandFactory(BaseCommandController& controller)
{
    MapObjectPersComponent* walker = Walker(controller);
    if (PlayerMoveLogic* logic = walker != nullptr ? walker->MovableLogic() : nullptr) {
        // Read only once the logic is found; "75" is stored as 75.0f.
        logic->Speed = static_cast<float>(IntParam(0));
    }
    return nullptr;
}

std::shared_ptr<NPCCommandBase> SetSpeedCommandAction::forceCommandFactory(BaseCommandController& controller)
{
    // The change is immediate, so a forced run has nothing to shorten and does the same.
    return commandFactory(controller);
}
