#include "Static/Story/Quests/RunCommandAction.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Static/Story/NPCScript.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "Static/Story/Quests/StoryNodeReading.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

const ActionType& RunCommandAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void RunCommandAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    _cmd = StoryNodeReading::RawMember(data, "cmd");
}

engine::json::Value RunCommandAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    StoryNodeReading::WriteRawMember(node, "cmd", _cmd);
    return node;
}

engine::Promise<void> RunCommandAction::Execute()
{
    MapObjectPersComponent* target = RunScriptAction::GetPersComponent(*this);
    return target != nullptr && Script != nullptr ? target->TryRunScript(Script) : engine::Promise<void>::Resolved();
}

void RunCommandAction::OnSkip()
{
    AbstractAction::OnSkip();
    RunScriptAction::RestartCurrentCommand(*this);
}

void RunCommandAction::EditorStopExecute() { RunScriptAction::StopPreview(*this); }
