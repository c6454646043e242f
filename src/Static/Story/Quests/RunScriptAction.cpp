#include "Static/Story/Quests/RunScriptAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryNodeReading.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

const ActionType& RunScriptAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void RunScriptAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    _script = StoryNodeReading::RawMember(data, "script");
}

engine::json::Value RunScriptAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    StoryNodeReading::WriteRawMember(node, "script", _script);
    return node;
}
