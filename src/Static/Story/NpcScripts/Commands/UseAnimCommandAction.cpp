/*
 * Builds the command that plays an animation and offers the animation names to the editor. The
 * parameter table depends on the current map, while the drop-down methods work on parameter 0, the
 * animation name.
 */
#include "Static/Story/NpcScripts/Commands/UseAnimCommandAction.h"

#include "Game.h"
#include "Map/MapParty.h"
#include "Map/RolePlayer/Commands/NPCPlayAnimCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Utils/Utils.h"

#include <memory>

const ActionType& UseAnimCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* UseAnimCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> common{
        {0, "Название анимации", "idle", ParamValue::ValueType::String},
        {1, "Повторы", "1", ParamValue::ValueType::Int},
        {2, "Поворт (0/1/2)", "0", ParamValue::ValueType::Int},
        {3, "Звук", "", ParamValue::ValueType::String},
        {4, "Стоп посл. кадр?", "0", ParamValue::ValueType::Bool},
    };
    // Copies the common table once and adds the bubble row, so common must stay declared above it.
    // A row added to common appears in both tables.
    static const std::vector<ParamValue> party = [] {
        std::vector<ParamValue> table = common;
        table.push_back({5, "Скрывать бабл", "0", ParamValue::ValueType::Bool});
        return table;
    }();
    // Chosen anew on each call, since the map can change; with no map the cast gives null and the
    // common table is returned.
    return dynamic_cast<const MapParty*>(Game::Map()) != nullptr ? &party : &common;
}

std::shared_ptr<NPCCommandBase> UseAnimCommandAction::commandFactory(BaseCommandController& controller)
{
    // The action must already be held by a shared_ptr, or shared_from_this throws.
    auto command = std::make_shared<NPCPlayAnimCommand>(controller, shared_from_this());
    command->AnimName = Utils::RegexString(StringParam(0));
    command->Repeats = IntParam(1);
    command->Rotate = IntParam(2);
    command->Sound = StringParam(3);
    command->StopOnEnd = BoolParam(4);
    ::MapObject* target = MapObject();
    // The action's own object comes first; the walker is only the fallback when no object is
    // found.
    command->MapObject = target != nullptr ? target : WalkerObject(controller);
    command->HidePartyBubble = BoolParam(5);
    return command;
}

std::vector<IDropAction::Choice> UseAnimCommandAction::Drop() const { return AnimationChoices(AnimationTarget()); }

std::string UseAnimCommandAction::SelectDrop() const { return Utils::RegexString(StringParam(0)); }

void UseAnimCommandAction::SetSelectDrop(const std::string& value)
{
    // The raw value is stored and previewed; RegexString is applied when the name is read back or
    // the command is built.
    SetParam(0, value);
    PreviewAnimation(AnimationTarget(), value);
}
