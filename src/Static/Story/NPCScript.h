#pragma once
// One behaviour script of a location's characters: its commands in order and
// whether it runs without end. The story subsystem reads and runs them; the
// map model finds scripts by id.

#include "Static/Story/AbstractCommandAction.h"

#include <memory>
#include <vector>

class NPCScript {
public:
    struct ScriptCommand {
        std::shared_ptr<AbstractCommandAction> CommandAction;
    };

    explicit NPCScript(int id) : Id(id) {}
    virtual ~NPCScript() = default;

    bool IsInfinity() const { return Infinity; }

    int Id;
    std::vector<ScriptCommand> ScriptCommands;
    bool Infinity = false;
};
