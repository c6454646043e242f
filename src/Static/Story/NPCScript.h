#pragma once
// One behaviour script of a location's characters: its type, its commands in
// order and whether it runs without end. The story subsystem reads and runs them; the
// map model finds scripts by id.

#include "Static/Story/AbstractCommandAction.h"

#include <memory>
#include <vector>

class NPCScript {
public:
    struct ScriptCommand {
        std::shared_ptr<AbstractCommandAction> CommandAction;
    };

    static constexpr int SCRIPT_TYPE_SCENARIO = 0;
    static constexpr int SCRIPT_TYPE_INTERACTION = 1;
    static constexpr int SCRIPT_TYPE_AUTO_RUN = 2;
    static constexpr int SCRIPT_TYPE_CLICK_INTERACTION = 3;

    explicit NPCScript(int id, int type = SCRIPT_TYPE_SCENARIO) : Id(id), Type(type) {}
    virtual ~NPCScript() = default;

    bool IsInfinity() const { return Infinity; }
    // Whether the script's conditions hold; scripts read so far carry none.
    virtual bool CanRunScript() const { return true; }

    int Id;
    int Type;
    std::vector<ScriptCommand> ScriptCommands;
    bool Infinity = false;
};
