#pragma once
// An NPC script step of a map bubble: it shows nothing and completes at once.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

#include <string>
#include <utility>

class NPCMapBubbleCommand : public NPCCommandBase {
public:
    NPCMapBubbleCommand(BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction,
        const std::string& /*text*/, float /*time*/)
        : NPCCommandBase(controller, std::move(commandAction))
    {
    }

    std::string Name() const override { return "npc_map_bubble"; }

protected:
    void Execute() override { SetComplete(); }
};
