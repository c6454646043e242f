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
        struct Link {
            int Id = 0;
            int Weight = 0;
        };

        std::shared_ptr<AbstractCommandAction> CommandAction;
        int Id = 0;
        // The weighted links to the next commands, in their stored order.
        std::vector<Link> Next;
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

    // After lastCommand, its weighted choice: the next in list order when its
    // weights sum below 1, else a draw over the weights of 1 and more. Before
    // any step (or for a command of another script), the first command. None at the end.
    const ScriptCommand* GetNextRandom(const ScriptCommand* lastCommand) const;

    int Id;
    int Type;
    std::vector<ScriptCommand> ScriptCommands;
    bool Infinity = false;
};
