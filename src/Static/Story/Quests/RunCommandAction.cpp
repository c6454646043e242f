/*
 * Runs a script stored inside the action itself, under "cmd", on the character that
 * RunScriptAction::GetPersComponent picks. Create and Serialize carry the script to and from JSON,
 * and Execute hands it to the character. For the editor, the drop-down methods treat the script as
 * a single command: they read its first command and replace the whole list on a new choice.
 * Skipping and ending a preview are left to RunScriptAction's static helpers.
 */
#include "Static/Story/Quests/RunCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RunScriptAction.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <exception>
#include <stdexcept>

const ActionType& RunCommandAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void RunCommandAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    // A "cmd" that is absent or no object leaves Script as it was, so a fresh action stays without
    // one and Execute reports it.
    if (const auto script = data.Find("cmd"); script && script->IsObject()) {
        Script = std::make_shared<NPCScript>();
        Script->Read(*script);
    }
}

engine::json::Value RunCommandAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    if (Script != nullptr) {
        node["cmd"] = Script->Serialize();
    }
    return node;
}

engine::Promise<void> RunCommandAction::Execute()
{
    MapObjectPersComponent* target = RunScriptAction::GetPersComponent(*this);
    // Tested before the script, so an action with neither a character nor a command resolves
    // instead of being rejected.
    if (target == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (Script == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[RunCommandAction] " + Name() + " has no command")));
    }
    return target->TryRunScript(Script);
}

std::vector<IDropAction::Choice> RunCommandAction::Drop() const
{
    std::vector<Choice> choices;
    for (const NPCScripts::CommandType* entry : NPCScripts::ALL_COMMANDS_TYPES()) {
        choices.emplace_back(std::string(entry->EditorName), std::string(entry->Type));
    }
    return choices;
}

std::string RunCommandAction::SelectDrop() const
{
    const IAbstractAction* command = Action();
    return command != nullptr ? std::string(command->Type().Type) : std::string();
}

void RunCommandAction::SetSelectDrop(const std::string& value)
{
    if (Script == nullptr) {
        Script = std::make_shared<NPCScript>();
    }
    // Clearing first leaves exactly one command, and the old command's parameters go with it.
    Script->RemoveScriptCommands();
    Script->AddScriptCommand(value);
}

IAbstractAction* RunCommandAction::Action() const
{
    // The pointer is borrowed from the script's first command, so it must not be kept across
    // SetSelectDrop, which removes that command.
    return Script != nullptr && !Script->ScriptCommands.empty() ? Script->ScriptCommands.front()->CommandAction.get() : nullptr;
}

void RunCommandAction::OnSkip()
{
    AbstractAction::OnSkip();
    RunScriptAction::RestartCurrentCommand(*this);
}

void RunCommandAction::EditorStopExecute() { RunScriptAction::StopPreview(*this); }
