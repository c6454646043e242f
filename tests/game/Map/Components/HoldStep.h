#pragma once
// A script step that holds its character until the script is stopped or ended.

#include "Map/RolePlayer/Commands/NPCWaitCommand.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <memory>

namespace test {

class HoldStep : public AbstractCommand {
public:
    const ActionType& Type() const override { return NPCScripts::UnknownCommandType(); }

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override
    {
        auto hold = std::make_shared<NPCWaitCommand>(controller, shared_from_this());
        hold->Time = 1000.0f;
        return hold;
    }
};

} // namespace test
