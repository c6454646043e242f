#pragma once
// The base of the commands that the steps of NPC scripts build. Its target is
// the script command that built it (none when a tutorial step did).

#include "Map/RolePlayer/Commands/RoleCommandBase.h"

#include <memory>

class AbstractCommand;

class NPCCommandBase : public RoleCommandBase {
public:
    NPCCommandBase(BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction)
        : RoleCommandBase(controller)
        , commandAction(std::move(commandAction))
    {
    }

    std::shared_ptr<AbstractCommand> commandAction;

    const void* Target() const override { return commandAction.get(); }
    std::string TAG() const override { return "[NPC COMMAND " + Name() + "] "; }
    void LogExecute() const override {}
};
